#pragma once

#include <memory>
#include <vector>

#include "domain/fight/FinishResult.h"
#include "domain/fight/Position.h"
#include "domain/fight/Results.h"
#include "domain/fighter/FighterId.h"
#include "domain/mycard/ICard.h"
#include "domain/system/IResult.h"
#include "domain/team/TeamNumber.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Fight {

// Where the fight use cases get and report fights. The fight started last is registered in the
// fight cache; the simulation, the fighting fighters and the finish read that one.
class IRepository {
public:
    virtual ~IRepository() = default;

    // Every fight of the fight list.
    virtual Platform::Task<System::IResult<FetchAllFightsResult>> FetchAllFights() = 0;
    // Starts a fight with a team: both teams built and buffed, the player slots' cards; the fight
    // is registered in the fight cache.
    virtual Platform::Task<System::IResult<StartResult>> GetFightStartData(
        FightId fightId, Domain::Team::TeamNumber teamNum) = 0;
    // Reports the outcome of the registered fight and the player slots whose yell gauge was filled.
    virtual Platform::Task<System::IResult<FinishResult>> Finish(
        bool isClear, std::vector<Position::IType> yellFighters) = 0;
    // The simulation of the registered fight.
    virtual Platform::Task<System::IResult<GetAttackResultsResult>> GetAttackResults() = 0;
    // The support cards of a team.
    virtual Platform::Task<System::IResult<GetSupportCardUIdsResult>> GetSupportCardUIds(
        Domain::Team::TeamNumber teamNum) = 0;
    // One ratio per owned card that has a support effect.
    virtual Platform::Task<System::IResult<GetSupportUpRatiosResult>> GetSupportUpRatios(
        std::vector<std::shared_ptr<const MyCard::ICard>> cards) = 0;
    // The player team of the registered fight: leader, second, third.
    virtual Platform::Task<System::IResult<std::vector<Domain::Fighter::FighterId>>>
    GetFightingFighters() = 0;
    // Stores the fast-playback flag and answers it as stored.
    virtual Platform::Task<System::IResult<bool>> SetFightSpeed(bool isFaster) = 0;
    // The stored fast-playback flag.
    virtual Platform::Task<System::IResult<bool>> GetFightSpeed() = 0;
};

}  // namespace VRDA::Domain::Fight
