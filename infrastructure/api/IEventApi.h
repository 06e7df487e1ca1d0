/*
 * Abstract asynchronous access to one event: the calls return a Task whose result is a Response
 * with a payload or a ResponseSimple. The reads, the hold and cancel pair and the start are
 * addressed by event id. A trespassing fight then goes from its start to the attack results used
 * for playback, and ends with the fight result and the enemies' remaining hit points. Creating the
 * attack results takes no argument, so it depends on an attempt already being registered.
 */
#pragma once

#include <vector>

#include <cstdint>
#include <memory>
#include <optional>

#include "domain/fight/AttackResult.h"
#include "infrastructure/data/event/EventInfoData.h"
#include "infrastructure/data/event/EventRankingData.h"
#include "infrastructure/data/event/EventRewardData.h"
#include "infrastructure/data/event/TrespassingFightData.h"
#include "infrastructure/data/event/TrespassingFightReward.h"
#include "infrastructure/data/fight/FightData.h"
#include "infrastructure/data/fight/FightResult.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Api {

// An event's top screen (information, ranking, rewards) and its trespassing fight.
class IEventApi {
public:
    // The path starts at the global scope because, once this alias exists, a bare Response inside
    // the class means the alias template and no longer the namespace of that name.
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    using ResponseSimple = ::VRDA::Infrastructure::Response::ResponseSimple;
    // The hit points of each enemy at the end of a trespassing fight's playback, by position.
    using EnemyHpDictionary = Platform::OrderedMap<Domain::Fight::Position::IType, std::int32_t>;

    virtual ~IEventApi() = default;

    virtual Platform::Task<Response<std::shared_ptr<const Data::Event::EventInfoData>>> GetEventInfoData(
        std::int32_t eventId) = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Event::TrespassingFightData>>>
    GetTrespassingFightData(std::int32_t eventId) = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Event::EventRankingData>>> GetRankingData(
        std::int32_t eventId) = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Event::EventRewardData>>> GetRewardData(
        std::int32_t eventId) = 0;
    virtual Platform::Task<ResponseSimple> HoldTrespassingFight(std::int32_t eventId) = 0;
    virtual Platform::Task<ResponseSimple> CancelTrespassingFight(std::int32_t eventId) = 0;
    // The order is event, fight, team. All three have the same integer type, so swapped arguments
    // still compile; IFightApi::Start begins with the fight instead.
    virtual Platform::Task<Response<std::shared_ptr<const Data::Fight::EventFightData>>>
    StartTrespassingFight(std::int32_t eventId, std::int32_t fightId, std::int32_t teamNumber) = 0;
    // Absent in a failed response.
    virtual Platform::Task<Response<std::optional<Data::Event::TrespassingFightReward>>>
    FinishTrespassingFight(Data::Fight::FightResult result, EnemyHpDictionary enemyHpDictionary) = 0;
    // The registered trespassing attempt simulated on the device, in order.
    virtual Platform::Task<Response<std::vector<Domain::Fight::AttackResult>>>
    CreateTrespassingFightAttackResults() = 0;
};

}  // namespace VRDA::Infrastructure::Api
