#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "domain/settings/ISettings.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Log.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/notification/MockNotificationRepository.h"
#include "tests/support/fakes/settings/MockSettingsRepository.h"
#include "usecase/settings/SettingsUseCases.h"

namespace VRDA::Tests::UseCase {
namespace {

namespace Answers = Support::Answers;
using Domain::Settings::Volume;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::_;
using ::testing::DoAll;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::SaveArg;
using ::testing::StrictMock;
namespace S = VRDA::UseCase::Settings;
using SettingsPtr = std::shared_ptr<const Domain::Settings::ISettings>;

struct SettingsUseCaseTest : ::testing::Test {
    Support::MainThread main;
    Platform::Log::ScopedCapture log;
    StrictMock<Support::MockSettingsRepository> settings;
    StrictMock<Support::MockNotificationRepository> notifications;
    // The initializer uses both mocks, and members are built in declaration order, so this must
    // stay below them.
    S::SaveSettingUseCase save{settings, notifications};
};

TEST_F(SettingsUseCaseTest, LoadAnswersTheStoredSettings) {
    EXPECT_CALL(settings, Load()).WillOnce(Return(Answers::Ok(Domain::Settings::Setting::Default())));
    S::LoadSettingsUseCase useCase(settings);
    const auto result = main.Await(useCase.Execute(Domain::System::Protocol::Void()));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), Domain::Settings::Setting::Default());
}

TEST_F(SettingsUseCaseTest, SavingWithNotificationsOnLeavesPendingNotificationsAlone) {
    // Holds what the use case passed to Save, while stored is only what the mock answers; checking
    // both covers the way in and the way out.
    SettingsPtr sent;
    const auto stored = Domain::Settings::Setting::Create(Volume(0), Volume(10), Volume(5), true);
    EXPECT_CALL(settings, Save(_)).WillOnce(DoAll(SaveArg<0>(&sent), Return(Answers::Ok(stored))));
    // With the flag true, no CancelAll expectation exists, so a cancellation here would fail the
    // strict mock.
    const auto result = main.Await(save.Execute(S::SaveSettingProtocol::Create(0, 10, 5, true)));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), stored) << "the settings as read back";
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->BGM(), Volume(0));
    EXPECT_EQ(sent->SE(), Volume(10));
    EXPECT_EQ(sent->Voice(), Volume(5));
    EXPECT_TRUE(sent->IsNotified());
}

TEST_F(SettingsUseCaseTest, SavingWithNotificationsOffCancelsEveryPendingOneFirst) {
    const auto stored = Domain::Settings::Setting::Create(Volume(7), Volume(3), Volume(8), false);
    {
        // The sequence spans both mocks: a Save that came before CancelAll would fail, even though
        // each call is expected on its own.
        InSequence order;
        EXPECT_CALL(notifications, CancelAll()).WillOnce(Return(Answers::Ok(true)));
        EXPECT_CALL(settings, Save(_)).WillOnce(Return(Answers::Ok(stored)));
    }
    const auto result = main.Await(save.Execute(S::SaveSettingProtocol::Create(7, 3, 8, false)));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_FALSE(result.AsSuccess()->Result()->IsNotified());

    // A cancellation that fails stores nothing.
    EXPECT_CALL(notifications, CancelAll()).WillOnce(Return(Answers::Unexpected<bool>()));
    // The Save expectation above has already had its one call, so storing anything in this run
    // would exceed it and fail the test.
    const auto failed = main.Await(save.Execute(S::SaveSettingProtocol::Create(7, 3, 8, false)));
    ASSERT_TRUE(failed.IsFailure());
    EXPECT_EQ(failed.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

TEST_F(SettingsUseCaseTest, AVolumeOutsideZeroToTenStoresAndCancelsNothing) {
    // Each row puts one volume a single step out of range, in the order BGM, SE, voice: 11, then
    // -1, then 11. The bounds 0 and 10 themselves are accepted in the test that saves with
    // notifications on. The flag is false, so a cancellation made before the volumes are checked
    // would show up as an unexpected call.
    const int cases[][3] = {{11, 3, 8}, {7, -1, 8}, {7, 3, 11}};
    for (const auto& volumes : cases) {
        const auto result = main.Await(
            save.Execute(S::SaveSettingProtocol::Create(volumes[0], volumes[1], volumes[2], false)));
        ASSERT_TRUE(result.IsFailure());
        EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    }
}

}  // namespace
}  // namespace VRDA::Tests::UseCase
