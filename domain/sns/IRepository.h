#pragma once

#include "domain/sns/FighterId.h"
#include "domain/sns/Results.h"
#include "domain/sns/StampId.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Sns {

// The messenger: the fighters one can talk with, the stamps and the conversations.
class IRepository {
public:
    virtual ~IRepository() = default;

    // The fighters one can talk with, the partner flagged.
    virtual Platform::Task<System::IResult<FetchSnsCharacterDataResult>> FetchSnsCharacterData() = 0;
    // Every stamp of the master data, in its sort order.
    virtual Platform::Task<System::IResult<FetchSnsStampDataResult>> FetchSnsStampData() = 0;
    // The conversation with that fighter, oldest first.
    virtual Platform::Task<System::IResult<FindSnsHistoryByFighterIdResult>> FindSnsHistoryByFighterId(
        FighterId fighterId) = 0;
    // Sends the stamp; answers the player's stamp, then the fighter's replies of one reply pattern
    // drawn by weight.
    virtual Platform::Task<System::IResult<GetFighterMessagePatternResult>> GetFighterMessagePattern(
        FighterId fighterId, StampId stampId) = 0;
};

}  // namespace VRDA::Domain::Sns
