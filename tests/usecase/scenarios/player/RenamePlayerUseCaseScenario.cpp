/*
 * Checks the rename use case for three outcomes: both repository calls succeed, only the header
 * refresh fails, or the save itself fails. The fixture supplies the renamed profile and the
 * header; each test decides which of the two calls answers them and which answers an unexpected
 * error. Only a failed save turns the whole result into a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/player/MockUserInfo.h"
#include "usecase/player/ProfileChangeUseCases.h"

// Renaming the player. The stubs answer the operations the use case asks: RenamePlayer, which
// saves the name and reads the profile back, then GetHeaderInfoRefresh. Every answer is produced on
// a new thread-pool task at each call.
namespace VRDA::Test::Player::UseCase::Player {
namespace {

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::ReturnRef;
using ::VRDA::Domain::System::Result;
using ::VRDA::Domain::System::Handling::ErrorCode;
using ::VRDA::UseCase::Player::PlayerProfile;
using ::VRDA::UseCase::Player::RenamePlayerUseCase;
namespace Support = ::VRDA::Tests::Support;
using UserInfoPtr = std::shared_ptr<const ::VRDA::Domain::Player::IUserInfo>;
using PlayerPtr = std::shared_ptr<const ::VRDA::Domain::Player::IPlayer>;

// T is deduced from the argument and becomes the type inside the result, so a mock pointer has to
// be converted to its interface pointer before it is passed in.
template <class T>
auto OnThreadPool(T value) {
    return [value](auto&&...) { return Platform::Tasks::Run([value] { return Result::Success(value); }); };
}

// T has to be named by the caller, since an error holds no value to deduce it from. The error
// travels as an ordinary result inside a task that completes, not as an exception, and the save
// scenario expects it to carry E99999999.
template <class T>
auto UnexpectedOnThreadPool() {
    return [](auto&&...) { return Platform::Tasks::Run([] { return Result::Unexpected<T>(); }); };
}

class RenamePlayerUseCaseSpec : public ::testing::Test {
protected:
    // ReturnRef hands out a reference to playerName itself, not a copy. playerName is declared
    // before the mock and so is destroyed after it, which keeps the reference valid for the whole
    // test.
    RenamePlayerUseCaseSpec() { ON_CALL(*resultPlayerMock, Name()).WillByDefault(ReturnRef(playerName)); }

    const ::VRDA::Domain::Player::Name playerName{"name"};
    const std::shared_ptr<NiceMock<Support::MockUserInfo>> resultPlayerMock =
        std::make_shared<NiceMock<Support::MockUserInfo>>();
    // Declared as the interface pointer so that OnThreadPool(header) deduces the type the
    // repository answers. The tests compare only its address.
    const PlayerPtr header = std::make_shared<NiceMock<Support::MockPlayer>>();
    NiceMock<Support::MockPlayerRepository> playerRepository;
    Support::MainThread main;
};

TEST_F(RenamePlayerUseCaseSpec, プレイヤーの名前を変更し保存することができる) {
    ON_CALL(playerRepository, RenamePlayer(_)).WillByDefault(OnThreadPool(UserInfoPtr(resultPlayerMock)));
    ON_CALL(playerRepository, GetHeaderInfoRefresh()).WillByDefault(OnThreadPool(header));
    RenamePlayerUseCase usecase(playerRepository);

    const auto result =
        main.Await(usecase.Execute(RenamePlayerUseCase::RenamePlayerProtocol::Create("name")));

    // The result can be walked as a range of its values. An empty range would pass this loop
    // unnoticed, so begin() is dereferenced only after the success assertion.
    for (const PlayerProfile& profile : result) {
        EXPECT_EQ(profile.IUserInfo()->Name().Value(), "name");
    }
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.begin()->IUserInfo()->Name().Value(), "name");
    EXPECT_EQ(result.AsSuccess()->Result().IUserInfo()->Name(), playerName);
    EXPECT_EQ(result.AsSuccess()->Result().IPlayer(), header);
}

// Reading the player after the name was saved: the rename is committed at the server by then, so
// it stands, and the profile comes back without a header instead of as a failure.
TEST_F(RenamePlayerUseCaseSpec, プレイヤーデータ取得時に失敗した場合その情報を取得できる) {
    // This action applies only when the requested name equals playerName, which holds because the
    // protocol below is also created from "name".
    ON_CALL(playerRepository, RenamePlayer(playerName))
        .WillByDefault(OnThreadPool(UserInfoPtr(resultPlayerMock)));
    ON_CALL(playerRepository, GetHeaderInfoRefresh()).WillByDefault(UnexpectedOnThreadPool<PlayerPtr>());
    RenamePlayerUseCase usecase(playerRepository);

    const auto result =
        main.Await(usecase.Execute(RenamePlayerUseCase::RenamePlayerProtocol::Create("name")));

    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result().IUserInfo()->Name(), playerName);
    // The null pointer tells the caller that the header is missing although the rename went
    // through, so code using the profile has to allow for it.
    EXPECT_EQ(result.AsSuccess()->Result().IPlayer(), nullptr);
}

TEST_F(RenamePlayerUseCaseSpec, プレイヤーデータ保存時に失敗した場合その情報を取得できる) {
    ON_CALL(playerRepository, RenamePlayer(playerName)).WillByDefault(UnexpectedOnThreadPool<UserInfoPtr>());
    // The header call is prepared to succeed, so the failure below can only stem from the save.
    ON_CALL(playerRepository, GetHeaderInfoRefresh()).WillByDefault(OnThreadPool(header));
    RenamePlayerUseCase usecase(playerRepository);

    const auto result =
        main.Await(usecase.Execute(RenamePlayerUseCase::RenamePlayerProtocol::Create("name")));

    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

}  // namespace
}  // namespace VRDA::Test::Player::UseCase::Player
