/*
 * Runs the three mission use cases against a mocked repository and checks that what the repository
 * answers comes out again in the use case's output. A test scripts a repository call, awaits the
 * use case through the base fixture and reads the output with ValueOf, or checks the code with
 * ExpectFailure. The mock is strict, so a repository call that was not scripted fails the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/mission/Reward.h"
#include "domain/system/Protocol.h"
#include "tests/support/fakes/mission/MockMissionRepository.h"
#include "tests/usecase/mycard/CollectionFixtures.h"
#include "usecase/mission/MissionUseCases.h"

namespace VRDA::Tests::UseCase::Collection {
namespace {

using ::testing::Return;
using ::testing::StrictMock;
namespace Ms = VRDA::UseCase::Mission;
using RewardPtr = std::shared_ptr<const Domain::Mission::Reward::IType>;

struct MissionUseCaseTest : CollectionTest {
    StrictMock<Support::MockMissionRepository> missions;
    // The use cases only pass rewards on; which kind they are is the repository's business.
    RewardPtr reward;
};

TEST_F(MissionUseCaseTest, EachUseCaseCopiesItsOneRepositoryAnswer) {
    EXPECT_CALL(missions, FetchMissionData())
        .WillOnce(Return(Answers::Ok(Domain::Mission::FetchMissionDataResult())));
    Ms::FetchMissionUseCase fetch(missions);
    EXPECT_TRUE(ValueOf(main.Await(fetch.Execute(Domain::System::Protocol::Void()))).Missions().empty());

    Domain::Mission::ReceiveMissionRewardResult one;
    // Set to true because a result holds false by default, as the receive-all half below shows; a
    // use case that lost the flag would fail here.
    one.SetIsPresentBox(true);
    // Any id goes to the server, which decides.
    EXPECT_CALL(missions, ReceiveMissionReward(Domain::Mission::MissionId(0)))
        .WillOnce(Return(Answers::Ok(one)));
    Ms::ReceiveMissionRewardsUseCase receive(missions);
    EXPECT_TRUE(
        ValueOf(main.Await(receive.Execute(*Ms::ReceiveMissionRewardsProtocol::Create(0)))).IsPresentBox());

    Domain::Mission::ReceiveMissionRewardAllResult all;
    // The pointers stay null, since the number of rewards is what gets checked: two go in, so two
    // must come out.
    all.SetRewards({reward, reward});
    EXPECT_CALL(missions, ReceiveMissionRewardAll()).WillOnce(Return(Answers::Ok(all)));
    Ms::ReceiveMissionRewardsAllUseCase receiveAll(missions);
    const auto output = ValueOf(main.Await(receiveAll.Execute(Domain::System::Protocol::Void())));
    EXPECT_EQ(output.Rewards().size(), 2U);
    EXPECT_FALSE(output.IsPresentBox());

    // Google Mock tries the newest matching expectation first, so this one takes over from the
    // used-up success above.
    EXPECT_CALL(missions, ReceiveMissionRewardAll())
        .WillOnce(Return(Answers::Fail<Domain::Mission::ReceiveMissionRewardAllResult>(Code(10000500))));
    ExpectFailure(main.Await(receiveAll.Execute(Domain::System::Protocol::Void())), Code(10000500));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
