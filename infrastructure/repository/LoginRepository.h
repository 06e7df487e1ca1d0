#pragma once

#include <memory>

#include "domain/login/IRepository.h"
#include "infrastructure/net/IHttpClient.h"
#include "infrastructure/savedata/SaveDataConnection.h"

namespace VRDA::Infrastructure::Repository {

// The start-up road: whether this device holds a player, the creation of a new user with its
// credentials written to the save file, the login with them, and the day's login bonuses completed
// from the master data.
class LoginRepository {
public:
    LoginRepository() = delete;

    class LoginRepositoryImpl final : public Domain::Login::IRepository {
    public:
        using LoginInfo = std::shared_ptr<const Domain::Login::ILoginInfo>;

        LoginRepositoryImpl(Networking::IHttpClient& notAuthHttpClient,
                            Networking::IHttpClient& authHttpClient,
                            SaveData::ISaveDataConnection& savedataConnenction)
            : m_notAuthHttpClient(notAuthHttpClient),
              m_authHttpClient(authHttpClient),
              m_savedataConnenction(savedataConnenction) {}

        Platform::Task<Domain::System::IResult<bool>> Exists() override;
        // With a save file present nothing is sent: its credentials are the answer. Otherwise a new
        // user, saved as a whole new record with every local setting at its default.
        Platform::Task<Domain::System::IResult<LoginInfo>> Create() override;
        Platform::Task<Domain::System::IResult<LoginInfo>> Login() override;
        // The daily bonus, the total-login bonus, then the special ones in the reply's order; a
        // special entry without its master row is dropped.
        Platform::Task<Domain::System::IResult<Domain::Login::FetchLoginBonusResult>> FetchLoginBonus()
            override;

    private:
        Networking::IHttpClient& m_notAuthHttpClient;
        Networking::IHttpClient& m_authHttpClient;
        SaveData::ISaveDataConnection& m_savedataConnenction;
    };

    static Domain::Login::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
