#pragma once

#include <cstdint>
#include <memory>

#include "domain/user/IRepository.h"
#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Repository {

// The header's and footer's menu counts, the card capacity and where a total experience lies in
// its rank. Nothing is cached: every call asks the server or the master data again.
class UserRepository {
public:
    UserRepository() = delete;

    class UserRepositoryImpl final : public Domain::User::IRepository {
    public:
        explicit UserRepositoryImpl(Networking::IHttpClient& httpClient) : m_httpClient(httpClient) {}

        // The story badges from the server; the running fight and training campaign targets from the
        // master data, by the device clock.
        Platform::Task<Domain::System::IResult<Domain::User::NotificationCountTable>> FetchNotificationInfo()
            override;
        Platform::Task<Domain::System::IResult<Domain::User::CardCapacity>> GetCardCapacity() override;
        // On the caller's context; a total outside every rank answers the unexpected failure.
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Training::IExpStatus>>>
        GetExpStatus(std::int64_t exp) override;

    private:
        Networking::IHttpClient& m_httpClient;
    };

    static Domain::User::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
