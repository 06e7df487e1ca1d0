/*
 * Abstract asynchronous calls for listing missions and collecting their rewards. The mission id
 * selects a single reward, while the collective call needs no selection.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/mission/MissionData.h"
#include "infrastructure/data/mission/ResultData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The mission dialog: the four tabs' missions and receiving one reward or all of them.
class IMissionApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;

    virtual ~IMissionApi() = default;

    virtual Platform::Task<Response<Data::List<Data::Mission::MissionData>>> GetMissionList() = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Mission::ResultData>>> RecieveMissionReward(
        std::int32_t missionId) = 0;
    // Answers with one ResultData, as the single receipt does, and not with a list per mission, so
    // the same result display can serve both.
    virtual Platform::Task<Response<std::shared_ptr<const Data::Mission::ResultData>>>
    RecieveMissionRewardAll() = 0;
};

}  // namespace VRDA::Infrastructure::Api
