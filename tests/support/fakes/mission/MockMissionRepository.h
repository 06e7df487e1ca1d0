#pragma once

#include <gmock/gmock.h>

#include "domain/mission/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The mission repository.
class MockMissionRepository : public Domain::Mission::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockMissionRepository();
    ~MockMissionRepository() override;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Mission::FetchMissionDataResult>>),
                FetchMissionData, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Mission::ReceiveMissionRewardResult>>),
                ReceiveMissionReward, (Domain::Mission::MissionId missionId), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Mission::ReceiveMissionRewardAllResult>>),
                ReceiveMissionRewardAll, (), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockMissionRepository);
