/*
 * Checks the login use cases against mocked repositories: the user check, login, user creation and
 * the login bonus. Each test scripts the repository answers, runs the use case through the shared
 * main thread helper and inspects the success or failure that comes back. Creation is the longest
 * path, with create, login and register in that order, and a failure at one step ends it. The
 * strict mocks make a step that should not run show up as a failed test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "domain/login/LoginBonus.h"
#include "domain/system/Datetime.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/login/MockLoginRepository.h"
#include "tests/support/fakes/notification/MockNotificationRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/usecase/player/PlayerStubs.h"
#include "usecase/login/CreateUserUseCase.h"
#include "usecase/login/LoginUseCases.h"

namespace VRDA::Tests::UseCase {
namespace {

namespace Answers = Support::Answers;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using ::testing::_;
using ::testing::DoAll;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::SaveArg;
using ::testing::StrictMock;
namespace L = VRDA::UseCase::Login;
using LoginInfoPtr = std::shared_ptr<const Domain::Login::ILoginInfo>;
using UserInfoPtr = std::shared_ptr<const Domain::Player::IUserInfo>;

// Only the user id varies. Each call returns a new object, so a test that checks identity has to
// keep the pointer.
LoginInfoPtr Credentials(const char* userId) {
    return Domain::Login::LoginInfoFactory::Create(Domain::Login::UserIdHash(userId),
                                                   Domain::Login::AuthKey("key"));
}

struct LoginUseCaseTest : ::testing::Test {
    // Declared first, so it is built before the mocks and destroyed after them.
    Support::MainThread main;
    StrictMock<Support::MockLoginRepository> logins;
    StrictMock<Support::MockPlayerRepository> players;
    StrictMock<Support::MockNotificationRepository> notifications;
    StrictMock<Support::MockPlayableFighterRepository> fighters;
};

// A missing user is a successful answer holding false, not a failure, so both values have to pass
// the success check.
TEST_F(LoginUseCaseTest, ExistsPassesTheRepositorysAnswerOn) {
    L::ExistsUserUseCase useCase(logins);
    for (const bool exists : {true, false}) {
        EXPECT_CALL(logins, Exists()).WillOnce(Return(Answers::Ok(exists)));
        const auto result = main.Await(useCase.Execute(Protocol::Void()));
        ASSERT_TRUE(result.IsSuccess());
        EXPECT_EQ(result.AsSuccess()->Result(), exists);
    }
}

TEST_F(LoginUseCaseTest, LoginAnswersTheStoredCredentialsAndSchedulesNothing) {
    const auto stored = Credentials("u-7");
    EXPECT_CALL(logins, Login()).WillOnce(Return(Answers::Ok(stored)));
    // The notification and fighter mocks get no expectations here, so a single call to either one
    // fails the test.
    L::LoginUseCase useCase(logins, notifications, fighters);
    const auto result = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), stored) << "the repository's object itself";

    // Takes over from the used-up expectation above, because the newest match is tried first. The
    // repository's code has to come out unchanged.
    EXPECT_CALL(logins, Login()).WillOnce(Return(Answers::Fail<LoginInfoPtr>(Code(10000002))));
    const auto failed = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(failed.IsFailure());
    EXPECT_EQ(failed.AsFailure()->ErrorCode(), Code(10000002));
}

TEST_F(LoginUseCaseTest, CreateRegistersTheNamesForTheCreatedUserAfterLoggingIn) {
    const auto registered = UserInfo("u-1", "Kai");
    // Stays null until Register runs and receives the profile the use case built; the ASSERT below
    // guards the reads from it.
    UserInfoPtr sent;
    {
        // Orders only the expectations created while this object lives, hence the block. Register
        // before Login would fail the test.
        InSequence order;
        EXPECT_CALL(logins, Create()).WillOnce(Return(Answers::Ok(Credentials("u-1"))));
        // The login answers the same user; the profile is built from the created credentials.
        EXPECT_CALL(logins, Login()).WillOnce(Return(Answers::Ok(Credentials("other"))));
        // DoAll takes its return value from the last action, so Return has to come after SaveArg.
        EXPECT_CALL(players, Register(_)).WillOnce(DoAll(SaveArg<0>(&sent), Return(Answers::Ok(registered))));
    }
    // Taken on both sides of the run, so the registration time can be checked as a range without a
    // fake clock.
    const auto before = Domain::System::Datetime::Now();
    L::CreateUserUseCase useCase(logins, players);
    const auto result = main.Await(useCase.Execute(L::CreateUserProtocol::Create("Kai", "Rin", "")));
    const auto after = Domain::System::Datetime::Now();

    ASSERT_TRUE(result.IsSuccess());
    // The result is what Register answered, a different object from the profile sent to it.
    EXPECT_EQ(result.AsSuccess()->Result(), registered) << "the profile as read back";
    ASSERT_NE(sent, nullptr);
    // Login answered "other", so finding u-1 here shows that the id came from the Create answer.
    EXPECT_EQ(sent->UserHash(), Domain::Login::UserIdHash("u-1"));
    EXPECT_EQ(sent->Name(), Domain::Player::Name("Kai"));
    EXPECT_EQ(sent->HeroineInfo().FirstName(), Domain::Player::HeroineFirstName("Rin"));
    EXPECT_EQ(sent->HeroineInfo().LastName(), Domain::Player::HeroineLastName(""));
    EXPECT_FALSE(sent->Birthday().IsRegistered());
    EXPECT_EQ(sent->LoginDays(), Domain::Player::LoginDays::First());
    EXPECT_GE(sent->RegisterAt().Value().Ticks(), before.Ticks());
    EXPECT_LE(sent->RegisterAt().Value().Ticks(), after.Ticks());
}

// Moves the failure one step further each round: Create, then Login, then Register. Each round has
// its own code, so the code that comes out also names the step that failed.
TEST_F(LoginUseCaseTest, CreateStopsAtTheFirstFailedStep) {
    L::CreateUserUseCase useCase(logins, players);
    const auto run = [&] {
        return main.Await(useCase.Execute(L::CreateUserProtocol::Create("a", "b", "c")));
    };

    // Login and Register have no expectations yet, so reaching either after this failure would
    // fail the test.
    EXPECT_CALL(logins, Create()).WillOnce(Return(Answers::Fail<LoginInfoPtr>(Code(10000000))));
    EXPECT_EQ(run().AsFailure()->ErrorCode(), Code(10000000));

    // Create succeeds this time and needs a new expectation, since the one above allowed a single
    // call. Register still has none.
    EXPECT_CALL(logins, Create()).WillOnce(Return(Answers::Ok(Credentials("u-1"))));
    EXPECT_CALL(logins, Login()).WillOnce(Return(Answers::Fail<LoginInfoPtr>(Code(10000001))));
    EXPECT_EQ(run().AsFailure()->ErrorCode(), Code(10000001));

    EXPECT_CALL(logins, Create()).WillOnce(Return(Answers::Ok(Credentials("u-1"))));
    EXPECT_CALL(logins, Login()).WillOnce(Return(Answers::Ok(Credentials("u-1"))));
    EXPECT_CALL(players, Register(_)).WillOnce(Return(Answers::Fail<UserInfoPtr>(Code(20000000))));
    EXPECT_EQ(run().AsFailure()->ErrorCode(), Code(20000000));
}

// The two bonuses differ in reward, quantity, days and name, so a swap cannot go unnoticed.
TEST_F(LoginUseCaseTest, LoginBonusesComeInTheRepositorysOrderAndADayWithoutOneIsEmpty) {
    const auto total = Domain::Login::LoginBonus::TotalLoginBonus(
        Domain::Reward::Reward(Domain::Reward::Type::Item, Domain::Reward::RewardId(3),
                               Domain::Reward::Quantity(5)),
        Domain::ResourceCode("item_3"), Domain::Login::TotalLoginDays(10), Domain::Item::Name("Ticket"));
    const auto second = Domain::Login::LoginBonus::TotalLoginBonus(
        Domain::Reward::Reward(Domain::Reward::Type::Item, Domain::Reward::RewardId(4),
                               Domain::Reward::Quantity(1)),
        Domain::ResourceCode("item_4"), Domain::Login::TotalLoginDays(20), Domain::Item::Name("Drink"));
    Domain::Login::FetchLoginBonusResult today;
    today.SetLoginBonuses({total, second});
    L::GetLoginBonusUseCase useCase(logins);

    EXPECT_CALL(logins, FetchLoginBonus()).WillOnce(Return(Answers::Ok(today)));
    const auto result = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(result.IsSuccess());
    // ElementsAre checks order and length as well as content, so a sorted, shortened or extended
    // list fails.
    EXPECT_THAT(result.AsSuccess()->Result().LoginBonusList(), ::testing::ElementsAre(total, second));

    // A default result stands for a day without a bonus. It has to come through as a success with
    // an empty list, not as a failure.
    EXPECT_CALL(logins, FetchLoginBonus())
        .WillOnce(Return(Answers::Ok(Domain::Login::FetchLoginBonusResult())));
    const auto none = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_TRUE(none.AsSuccess()->Result().LoginBonusList().empty());
}

}  // namespace
}  // namespace VRDA::Tests::UseCase
