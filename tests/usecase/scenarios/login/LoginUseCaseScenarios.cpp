/*
 * Exercises login, user creation and the check for an existing user, each on mocked repositories.
 * A test wraps its domain object in OnThreadPool, attaches that action to the repository calls it
 * prepares, and builds the use case on references to those mocks. The mocks are locals declared
 * before the use case, so they outlive it. Results are compared by the identity of the object that
 * went in, or by its plain value for the existence check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "domain/fighter/FighterId.h"
#include "domain/notification/LocalNotification.h"
#include "domain/system/Datetime.h"
#include "domain/system/Protocol.h"
#include "domain/system/Result.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/login/MockLoginInfo.h"
#include "tests/support/fakes/login/MockLoginRepository.h"
#include "tests/support/fakes/notification/MockNotificationRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/player/MockUserInfo.h"
#include "usecase/login/CreateUserUseCase.h"
#include "usecase/login/LoginUseCases.h"

// The login group. Every stub answer is produced on a new thread-pool task at each call, and only
// the use case's result is looked at.
namespace VRDA::Test::Player::UseCase::Login {
namespace {

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::VRDA::Domain::System::Protocol;
using ::VRDA::Domain::System::Result;
namespace Support = ::VRDA::Tests::Support;
using LoginInfoPtr = std::shared_ptr<const ::VRDA::Domain::Login::ILoginInfo>;
using UserInfoPtr = std::shared_ptr<const ::VRDA::Domain::Player::IUserInfo>;

// An action answering value as a success, made on the thread pool.
template <class T>
auto OnThreadPool(T value) {
    // The parameter pack accepts and ignores whatever arguments the mocked method has, so one
    // action fits Login() as well as Register(_). Both lambdas copy value, which lets the task run
    // without depending on the caller's variable. T also fixes the type of the result, which is
    // why callers convert a mock to LoginInfoPtr or UserInfoPtr first.
    return [value](auto&&...) { return Platform::Tasks::Run([value] { return Result::Success(value); }); };
}

class LoginUseCaseSpec : public ::testing::Test {
protected:
    Support::MainThread main;
};

TEST_F(LoginUseCaseSpec, ログインできる) {
    const auto logininfoMock = std::make_shared<NiceMock<Support::MockLoginInfo>>();
    NiceMock<Support::MockLoginRepository> loginRepository;
    NiceMock<Support::MockNotificationRepository> notificationRepository;
    NiceMock<Support::MockPlayableFighterRepository> fighterRepository;
    ON_CALL(loginRepository, Login()).WillByDefault(OnThreadPool(LoginInfoPtr(logininfoMock)));
    ON_CALL(notificationRepository,
            SetLocalNotification(::VRDA::Domain::Notification::LocalNotification::LoginRemind(),
                                 ::VRDA::Domain::System::Datetime::Now()))
        .WillByDefault(OnThreadPool(true));
    // Lets a request for the partner's id succeed; the 101 is not compared with anything below.
    ON_CALL(fighterRepository, GetPartnerFighterId())
        .WillByDefault(OnThreadPool(::VRDA::Domain::Fighter::FighterId(101)));
    ::VRDA::UseCase::Login::LoginUseCase usecase(loginRepository, notificationRepository, fighterRepository);

    const auto result = main.Await(usecase.Execute(Protocol::Void()));

    ASSERT_TRUE(result.IsSuccess());
    // The same login info object must come back, as shared pointers compare by address.
    EXPECT_EQ(result.AsSuccess()->Result(), logininfoMock);
}

class CreateUserUseCaseSpec : public ::testing::Test {
protected:
    Support::MainThread main;
};

// The stubs are completed with what the use case asks after Create: the login and the
// registration, which answers the profile the scenario expects back.
TEST_F(CreateUserUseCaseSpec, プレイヤーを生成する事ができる) {
    // The three names are built as domain values and unpacked with Value() for the protocol, which
    // therefore receives "name", "first" and "last".
    const ::VRDA::Domain::Player::Name name("name");
    const ::VRDA::Domain::Player::HeroineFirstName heroineFirstName("first");
    const ::VRDA::Domain::Player::HeroineLastName heroineLastName("last");
    const auto loginInfoMock = std::make_shared<NiceMock<Support::MockLoginInfo>>();
    // Gives the new user a fixed id instead of leaving Id() to gmock's default handling.
    ON_CALL(*loginInfoMock, Id()).WillByDefault(Return(::VRDA::Domain::Login::UserIdHash("user")));
    const auto userInfoMock = std::make_shared<NiceMock<Support::MockUserInfo>>();
    NiceMock<Support::MockLoginRepository> loginRepository;
    NiceMock<Support::MockPlayerRepository> playerRepository;
    // Create and Login answer the same object, so both steps describe one and the same user.
    ON_CALL(loginRepository, Create()).WillByDefault(OnThreadPool(LoginInfoPtr(loginInfoMock)));
    ON_CALL(loginRepository, Login()).WillByDefault(OnThreadPool(LoginInfoPtr(loginInfoMock)));
    // Any registration is accepted, so the scenario checks the profile that comes back and not the
    // names that were sent.
    ON_CALL(playerRepository, Register(_)).WillByDefault(OnThreadPool(UserInfoPtr(userInfoMock)));
    ::VRDA::UseCase::Login::CreateUserUseCase usecase(loginRepository, playerRepository);

    const auto result = main.Await(usecase.Execute(::VRDA::UseCase::Login::CreateUserProtocol::Create(
        name.Value(), heroineFirstName.Value(), heroineLastName.Value())));

    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), userInfoMock);
}

class ExistsUserUseCaseSpec : public ::testing::Test {
protected:
    Support::MainThread main;
};

TEST_F(ExistsUserUseCaseSpec, プレイヤーが存在するかどうかチェックする事ができる) {
    NiceMock<Support::MockLoginRepository> loginRepository;
    ON_CALL(loginRepository, Exists()).WillByDefault(OnThreadPool(true));
    ::VRDA::UseCase::Login::ExistsUserUseCase usecase(loginRepository);

    const auto result = main.Await(usecase.Execute(Protocol::Void()));

    // Two different answers are read here: IsSuccess() tells that the check itself worked, and
    // Result() carries whether a user exists. A missing user would be a success holding false, so
    // both are needed.
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_TRUE(result.AsSuccess()->Result());
}

}  // namespace
}  // namespace VRDA::Test::Player::UseCase::Login
