#pragma once

#include "domain/sns/ICache.h"
#include "domain/sns/IRepository.h"

namespace VRDA::Infrastructure::Repository {

// The messenger of the download screen, without the game server: every master fighter can be
// written to, and the conversations live in the offline history cache. The conversions are those of
// the online messenger.
class LoadingSnsRepository {
public:
    LoadingSnsRepository() = delete;

    class LoadingSnsRepositoryImpl final : public Domain::Sns::IRepository {
    public:
        explicit LoadingSnsRepositoryImpl(Domain::Sns::ICache& cache) : m_cache(cache) {}

        // Every master fighter in master order; none is the partner.
        Platform::Task<Domain::System::IResult<Domain::Sns::FetchSnsCharacterDataResult>>
        FetchSnsCharacterData() override;
        Platform::Task<Domain::System::IResult<Domain::Sns::FetchSnsStampDataResult>> FetchSnsStampData()
            override;
        Platform::Task<Domain::System::IResult<Domain::Sns::FindSnsHistoryByFighterIdResult>>
        FindSnsHistoryByFighterId(Domain::Sns::FighterId fighterId) override;
        Platform::Task<Domain::System::IResult<Domain::Sns::GetFighterMessagePatternResult>>
        GetFighterMessagePattern(Domain::Sns::FighterId fighterId, Domain::Sns::StampId stampId) override;

    private:
        Domain::Sns::ICache& m_cache;
    };

    // The process-wide repository over the offline history cache.
    static Domain::Sns::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
