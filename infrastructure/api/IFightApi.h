/*
 * Abstract asynchronous calls around an ordinary fight. Start turns a fight id and a team number
 * into the fight data, CreateAllAttackResults yields the attacks for playback, and Finish
 * exchanges the result for a reward. The playback speed is saved and loaded apart from this
 * sequence.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "domain/fight/AttackResult.h"
#include "infrastructure/data/fight/FightData.h"
#include "infrastructure/data/fight/FightResult.h"
#include "infrastructure/data/fight/FightReward.h"
#include "infrastructure/data/fight/ListInfoData.h"
#include "infrastructure/data/fight/SupportInfoData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The fight list, the start, playback and finish of a fight, the support cards of a team and the
// fast-playback flag.
class IFightApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;

    virtual ~IFightApi() = default;

    virtual Platform::Task<Response<std::shared_ptr<const Data::Fight::ListInfoData>>>
    GetFightListInfoData() = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Fight::SupportInfoData>>> GetSupportCardInfo(
        std::int32_t teamNumber) = 0;
    virtual Platform::Task<Response<std::int32_t>> GetTeamNum() = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Fight::FightData>>> Start(
        std::int32_t fightId, std::int32_t teamNumber) = 0;
    // Has no parameter to name the fight, so the implementation must already know which one is
    // meant. The element type matches the event fight's results, so the same playback code can
    // take either vector.
    virtual Platform::Task<Response<std::vector<Domain::Fight::AttackResult>>> CreateAllAttackResults() = 0;
    // Absent in a failed response.
    virtual Platform::Task<Response<std::optional<Data::Fight::FightReward>>> Finish(
        Data::Fight::FightResult result) = 0;
    virtual Platform::Task<Response<bool>> Save(bool isSpeedUp) = 0;
    virtual Platform::Task<Response<bool>> Load() = 0;
};

}  // namespace VRDA::Infrastructure::Api
