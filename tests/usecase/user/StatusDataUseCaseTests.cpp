/*
 * Checks that the status data joins a refreshed player header with the menu's notification counts,
 * and that a failure in either read becomes the use case's own failure with its code unchanged.
 * One use case and one pair of strict mocks serve three runs in turn: both reads succeed, the
 * header fails, the counts fail. Later expectations are added between runs, so the order of the
 * blocks matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "domain/system/Protocol.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"
#include "tests/usecase/player/PlayerStubs.h"
#include "usecase/user/FetchStatusDataUseCase.h"

namespace VRDA::Tests::UseCase {
namespace {

namespace Answers = Support::Answers;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::User::NotificationCount;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;
using VRDA::UseCase::User::FetchStatusDataUseCase;
using PlayerPtr = std::shared_ptr<const Domain::Player::IPlayer>;

TEST(StatusDataUseCaseTest, AFreshHeaderThenTheMenuCounts) {
    Support::MainThread main;
    StrictMock<Support::MockUserRepository> users;
    StrictMock<Support::MockPlayerRepository> players;
    const PlayerPtr header = std::make_shared<StubPlayer>();
    // The numbers differ so that a mixed-up field shows: the second argument is read back as the
    // side story count 2, the sixth as the training campaign count 6.
    const Domain::User::NotificationCountTable counts(NotificationCount(1), NotificationCount(2),
                                                      NotificationCount(0), NotificationCount(4),
                                                      NotificationCount(5), NotificationCount(6));
    {
        // Asking for the counts before the header would fail here.
        InSequence order;
        EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Ok(header)));
        EXPECT_CALL(users, FetchNotificationInfo()).WillOnce(Return(Answers::Ok(counts)));
    }
    FetchStatusDataUseCase useCase(users, players);
    const auto result = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result().IPlayer(), header);
    EXPECT_EQ(result.AsSuccess()->Result().NotificationCountTable().SideStoryNotificationCount(),
              NotificationCount(2));
    EXPECT_EQ(result.AsSuccess()->Result().NotificationCountTable().TrainingCampaignNotificationCount(),
              NotificationCount(6));

    // A header that cannot be read: the counts are not asked.
    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Fail<PlayerPtr>(Code(10000001))));
    // The FetchNotificationInfo expectation of the first run is already used up, so a call for the
    // counts here would fail the test as one too many.
    EXPECT_EQ(main.Await(useCase.Execute(Protocol::Void())).AsFailure()->ErrorCode(), Code(10000001));

    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Ok(header)));
    EXPECT_CALL(users, FetchNotificationInfo())
        .WillOnce(Return(Answers::Fail<Domain::User::NotificationCountTable>(Code(10000000))));
    EXPECT_EQ(main.Await(useCase.Execute(Protocol::Void())).AsFailure()->ErrorCode(), Code(10000000));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase
