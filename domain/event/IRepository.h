#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/event/EventId.h"
#include "domain/event/IEvent.h"
#include "domain/event/IOutbreakFight.h"
#include "domain/event/OutbreakFightResult.h"
#include "domain/event/Results.h"
#include "domain/fight/Position.h"
#include "domain/fight/Results.h"
#include "domain/fighter/FighterId.h"
#include "domain/fighter/HP.h"
#include "domain/player/FP.h"
#include "domain/system/IResult.h"
#include "domain/team/TeamNumber.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Event {

// The events, the player's standing, the rankings and the intruder fights at the server.
class IRepository {
public:
    // The hit points left to one enemy slot at the end of an attempt.
    using EnemyStatus = std::pair<Fight::Position::IType, Fighter::HP>;

    virtual ~IRepository() = default;

    // The events that have started.
    virtual Platform::Task<System::IResult<FetchValidEventsResult>> FetchValidEvents() = 0;
    // The events running now.
    virtual Platform::Task<System::IResult<FetchOpenEventsResult>> FetchOpenEvents() = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IActiveEvent>>> FindActiveEventById(
        EventId id) = 0;
    virtual Platform::Task<System::IResult<FindActiveEventAndRankingByIdResult>>
    FindActiveEventAndRankingById(EventId id) = 0;
    virtual Platform::Task<System::IResult<FindActiveEventAndRankingRewardsByIdResult>>
    FindActiveEventAndRankingRewardsById(EventId id) = 0;
    // The intruder fight in progress.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IOutbreakFight>>> GetOutbreakFightByEventId(
        EventId id) = 0;
    // Gives the intruder fight up; the player's fight points afterwards.
    virtual Platform::Task<System::IResult<Player::FP>> RetireOutbreakFight(EventId id) = 0;
    // The intruder fight after the started attempt is cancelled.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IOutbreakFight>>> CancelOutbreakFight(
        EventId id) = 0;
    // Starts an attempt with a team, and registers the intruder fight in the event cache.
    virtual Platform::Task<System::IResult<StartOutBreakFightResult>> StartOutbreakFight(
        EventId id, Team::TeamNumber teamNum) = 0;
    // Finishes the registered attempt, reporting the hit points left to each enemy slot and the
    // fighters the player cheered.
    virtual Platform::Task<System::IResult<OutbreakFightResult>> FinishOutbreakFight(
        bool isClear, std::vector<EnemyStatus> enemyStatuses,
        std::vector<Fighter::FighterId> yellFighters) = 0;
    // The registered attempt played on the device; an unexpected failure when none is registered.
    virtual Platform::Task<System::IResult<Fight::GetAttackResultsResult>> GetOutbreakAttackResults() = 0;
};

}  // namespace VRDA::Domain::Event
