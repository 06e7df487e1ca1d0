/*
 * Checks how the contact screen's data is put together from the device's model and OS version, the
 * save file and the player's profile. The device is asked first; then the save file's existence
 * decides whether a player is read at all. If there is one, the user id comes from the save file
 * and the name from the profile, with both reads running at the same time. A failed step makes the
 * whole answer a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Log.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/system/MockGameSystemRepository.h"
#include "tests/support/fakes/web/MockSaveDataConnection.h"
#include "tests/usecase/player/PlayerStubs.h"
#include "usecase/web/FetchContactInfoUsecase.h"

namespace VRDA::Tests::UseCase {
namespace {

namespace Answers = Support::Answers;
using Domain::System::ModelName;
using Domain::System::OSVersion;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;
using VRDA::UseCase::Web::FetchContactInfoUsecase;
using SaveData = VRDA::UseCase::Web::ISaveDataConnection::Data;
using UserInfoPtr = std::shared_ptr<const Domain::Player::IUserInfo>;

// GoogleTest builds a new fixture for each test, so no expectation carries over between tests. The
// use case is declared last because its initializer takes the mocks above it.
struct ContactInfoTest : ::testing::Test {
    Support::MainThread main;
    Platform::Log::ScopedCapture log;
    StrictMock<Support::MockGameSystemRepository> system;
    StrictMock<Support::MockPlayerRepository> players;
    StrictMock<Support::MockSaveDataConnection> saveData;
    FetchContactInfoUsecase useCase{system, players, saveData};

    // Expects one device read, the model before the OS version. The sequence covers just these two
    // calls, so each further Execute that gets past the device needs its own ExpectDevice.
    void ExpectDevice() {
        InSequence order;
        EXPECT_CALL(system, GetModelName()).WillOnce(Return(Answers::Ok(ModelName("Pixel 9"))));
        EXPECT_CALL(system, GetOSVersion()).WillOnce(Return(Answers::Ok(OSVersion("Android OS 15"))));
    }
};

TEST_F(ContactInfoTest, AFreshInstallShowsNoPlayerAndSendsNothing) {
    ExpectDevice();
    // With no save file, a Load or GetUserInfo call would hit a strict mock without an expectation
    // and fail the test.
    EXPECT_CALL(saveData, Exists()).WillOnce(Return(false));
    const auto result = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(result.IsSuccess());
    const auto& output = result.AsSuccess()->Result();
    EXPECT_EQ(output.UserId(), "-");
    EXPECT_EQ(output.UserName(), "-");
    EXPECT_EQ(output.ModelName(), ModelName("Pixel 9"));
    EXPECT_EQ(output.OSVersion(), OSVersion("Android OS 15"));
}

TEST_F(ContactInfoTest, ThePlayerIsTheSavedUserIdWithTheProfilesNameReadTogether) {
    ExpectDevice();
    Platform::TaskCompletionSource<SaveData> load;
    Answers::Held<UserInfoPtr> profile;
    EXPECT_CALL(saveData, Exists()).WillOnce(Return(true));
    EXPECT_CALL(saveData, Load()).WillOnce(Return(load.Task()));
    EXPECT_CALL(players, GetUserInfo()).WillOnce(Return(profile.Task()));
    auto task = useCase.Execute(Protocol::Void());
    main.RunPending();
    // Both reads are under way before either has answered.
    ::testing::Mock::VerifyAndClearExpectations(&saveData);
    ::testing::Mock::VerifyAndClearExpectations(&players);
    // The profile carries another id than the save file, so the check for "u-42" below proves
    // which of the two is used.
    profile.Succeed(UserInfo("server-id", "Kai"));
    main.RunPending();
    EXPECT_FALSE(task.IsCompleted()) << "waits for the save file too";
    load.SetResult(SaveData{"u-42"});
    const auto result = main.Await(task);
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result().UserId(), "u-42");
    EXPECT_EQ(result.AsSuccess()->Result().UserName(), "Kai");
    EXPECT_EQ(result.AsSuccess()->Result().ModelName(), ModelName("Pixel 9"));
}

TEST_F(ContactInfoTest, AFailedStepIsTheAnswer) {
    // The profile cannot be read.
    ExpectDevice();
    EXPECT_CALL(saveData, Exists()).WillOnce(Return(true));
    EXPECT_CALL(saveData, Load()).WillOnce(Return(Platform::Tasks::FromResult(SaveData{"u-42"})));
    EXPECT_CALL(players, GetUserInfo()).WillOnce(Return(Answers::Fail<UserInfoPtr>(Code(10000001))));
    const auto noProfile = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(noProfile.IsFailure());
    EXPECT_EQ(noProfile.AsFailure()->ErrorCode(), Code(10000001));

    // The save file cannot be read.
    ExpectDevice();
    EXPECT_CALL(saveData, Exists()).WillOnce(Return(true));
    // The load ends in an exception rather than a failure answer, and the use case has to turn it
    // into the general code E99999999.
    EXPECT_CALL(saveData, Load())
        .WillOnce(Return(
            Platform::Tasks::FromException<SaveData>(std::make_exception_ptr(std::runtime_error("torn")))));
    // The profile is still expected although the save file fails, since both reads are started
    // together.
    EXPECT_CALL(players, GetUserInfo()).WillOnce(Return(Answers::Ok(UserInfo("u-42", "Kai"))));
    const auto unreadable = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(unreadable.IsFailure());
    EXPECT_EQ(unreadable.AsFailure()->ErrorCode(), ErrorCode::E99999999);

    // The device model cannot be read: nothing else is asked.
    EXPECT_CALL(system, GetModelName()).WillOnce(Return(Answers::Fail<ModelName>(Code(99999999))));
    // The earlier GetOSVersion expectations are used up, so reading on after the failed model
    // would fail the test.
    EXPECT_TRUE(main.Await(useCase.Execute(Protocol::Void())).IsFailure());
}

}  // namespace
}  // namespace VRDA::Tests::UseCase
