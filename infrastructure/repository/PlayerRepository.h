#pragma once

#include <memory>

#include "domain/player/ICache.h"
#include "domain/player/IRepository.h"
#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Repository {

// The player's own values: the header (rank, experience, stamina gauges, premium currency, fight
// stars), kept in the player cache for the per-frame stamina queries, and the profile, which is
// read from the server every time.
//
// A change the server has accepted stands even when the read after it fails: a recovery then
// answers from the reply and the player the cache still holds, a profile change from what it was
// given. Only with no player held at all does a recovery answer the failed read.
class PlayerRepository {
public:
    PlayerRepository() = delete;

    class PlayerRepositoryImpl final : public Domain::Player::IRepository {
    public:
        using UserInfo = std::shared_ptr<const Domain::Player::IUserInfo>;
        using PlayerPtr = std::shared_ptr<const Domain::Player::IPlayer>;

        PlayerRepositoryImpl(Networking::IHttpClient& httpClient, Domain::Player::ICache& cache)
            : m_httpClient(httpClient), m_cache(cache) {}

        Platform::Task<Domain::System::IResult<UserInfo>> GetUserInfo() override;
        Platform::Task<Domain::System::IResult<Domain::Player::RecoveryTPByCrystalResult>>
        RecoveryTpByCrystal() override;
        Platform::Task<Domain::System::IResult<Domain::Player::RecoveryFPByCrystalResult>>
        RecoveryFpByCrystal() override;
        Platform::Task<Domain::System::IResult<PlayerPtr>> GetHeaderInfoRefresh() override;
        Platform::Task<Domain::System::IResult<PlayerPtr>> GetTPFPInfo() override;
        Platform::Task<Domain::System::IResult<Domain::Player::RecoveryTPByUseItemResult>> RecoveryTPByItem(
            Domain::Item::ItemId itemId) override;
        Platform::Task<Domain::System::IResult<Domain::Player::RecoveryFPByUseItemResult>> RecoveryFPByItem(
            Domain::Item::ItemId itemId) override;
        Platform::Task<Domain::System::IResult<UserInfo>> Register(UserInfo userInfo) override;
        Platform::Task<Domain::System::IResult<UserInfo>> RenamePlayer(Domain::Player::Name name) override;
        Platform::Task<Domain::System::IResult<UserInfo>> RenameAvatarFirstName(
            Domain::Player::HeroineFirstName name) override;
        Platform::Task<Domain::System::IResult<UserInfo>> RenameAvatarLastName(
            Domain::Player::HeroineLastName name) override;
        Platform::Task<Domain::System::IResult<UserInfo>> RegisterBirthDay(
            Domain::Player::Birthday birthDay) override;

    private:
        // The profile as the server holds it now.
        Platform::Task<Domain::System::IResult<UserInfo>> RefreshUser();
        // The refresh after a profile change the server accepted: its failure is logged and
        // answers fallback as a success.
        Platform::Task<Domain::System::IResult<UserInfo>> RefreshAfterChange(const char* change,
                                                                             UserInfo fallback);
        // The header after a recovery the server accepted: the fresh one, else the one held.
        Platform::Task<Domain::System::IResult<PlayerPtr>> PlayerAfterRecovery(const char* recovery);

        Networking::IHttpClient& m_httpClient;
        Domain::Player::ICache& m_cache;
    };

    static Domain::Player::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
