#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "domain/playablefighter/ICache.h"
#include "domain/playablefighter/IRepository.h"
#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Repository {

// The player's fighters joined with their master rows, the partner, the taps (three within an hour
// across all fighters) and the lines a tapped fighter may say now. Every read asks the server again;
// only the tap history lives between calls, in the fighter cache.
class FighterRepository {
public:
    FighterRepository() = delete;

    // The voice categories of the master voice table and of the voice path.
    enum class VoiceCategory : std::int32_t {
        mypage = 1,
        ac = 2,
        battle = 3,
        album = 4,
        loginBounus = 5,
        other = 6,
    };
    // The master voice's required_activate. Only unnecessary is offered without the server's word;
    // every other value waits for an activation.
    enum class VoiceReleaseType : std::int32_t {
        unnecessary = 0,
        necessary = 1,
        onlyBirthday = 2,
    };

    // Taps within the last hour beyond which a tap is refused on the device.
    static constexpr std::int32_t TAP_LIMIT = 3;

    class FighterRepositoryImpl;

    // The process-wide repository over the signed game-server client and the fighter cache.
    static Domain::PlayableFighter::IRepository& Instance();
};

class FighterRepository::FighterRepositoryImpl final : public Domain::PlayableFighter::IRepository {
public:
    using Fighter = std::shared_ptr<const Domain::PlayableFighter::IFighter>;

    FighterRepositoryImpl(Networking::IHttpClient& httpClient,
                          Domain::PlayableFighter::ICache& cacheRepository)
        : m_cacheRepository(cacheRepository), m_httpClient(httpClient) {}

    // The list in reply order; a listed fighter without a master row is left out. An unreadable
    // rank limit answers the unexpected failure; a missing one, or an experience no rank holds,
    // throws.
    Platform::Task<Domain::System::IResult<Domain::PlayableFighter::FetchFightersResult>> FetchFighters()
        override;
    // Throws when the list has no fighter with this id.
    Platform::Task<Domain::System::IResult<Fighter>> FindById(Domain::Fighter::FighterId id) override;
    // One fighter per listed id, in argument order; ids without a fighter are skipped.
    Platform::Task<Domain::System::IResult<Domain::PlayableFighter::FindByIdsResult>> FindByIds(
        std::vector<Domain::Fighter::FighterId> ids) override;
    Platform::Task<Domain::System::IResult<Domain::Fighter::FighterId>> GetPartnerFighterId() override;
    Platform::Task<Domain::System::IResult<Domain::Fighter::FighterId>> RegisterPartnerFighter(
        Fighter fighter) override;
    // The server removes whichever fighter is the partner: the fighter is not sent.
    Platform::Task<Domain::System::IResult<Domain::Fighter::FighterId>> UnRegisterPartnerFighter(
        Fighter fighter) override;
    // With the taps of the hour spent it answers 0 and sends nothing; a tap the server takes replaces
    // the history with the server's.
    Platform::Task<Domain::System::IResult<Domain::PlayableFighter::Friendship>> TapFighter(
        Domain::Fighter::FighterId fighterId) override;
    // Only the tap voice is set: the permanent lines in Serif, those of a limited period in
    // SpecialSerif.
    Platform::Task<Domain::System::IResult<Domain::PlayableFighter::GetFighterRelationshipInfoDataResult>>
    GetFighterRelationshipInfoData(Domain::Fighter::FighterId id) override;

private:
    Domain::PlayableFighter::ICache& m_cacheRepository;
    Networking::IHttpClient& m_httpClient;
};

}  // namespace VRDA::Infrastructure::Repository
