#pragma once

#include "domain/mission/MissionId.h"
#include "domain/mission/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Mission {

// The player's missions as the server tracks them.
class IRepository {
public:
    virtual ~IRepository() = default;

    virtual Platform::Task<System::IResult<FetchMissionDataResult>> FetchMissionData() = 0;
    // Asks the server for one mission's reward.
    virtual Platform::Task<System::IResult<ReceiveMissionRewardResult>> ReceiveMissionReward(
        MissionId missionId) = 0;
    // Asks the server for the rewards of every completed mission.
    virtual Platform::Task<System::IResult<ReceiveMissionRewardAllResult>> ReceiveMissionRewardAll() = 0;
};

}  // namespace VRDA::Domain::Mission
