#include "infrastructure/api/SettingApi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/repository/NotificationRepository.h"
#include "infrastructure/repository/SettingRepository.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/repository/DeviceFakes.h"

namespace VRDA::Infrastructure::Api {
namespace {

using Repository::NotificationRepository;
using Repository::SettingRepository;
using Tests::Support::Api::StandIn;
using Tests::Support::Repository::RecordingNotificationsManager;
using Tests::Support::Repository::RecordingPushTopics;

using Values = std::tuple<int, int, int, bool>;

// Same field order as Saved(), so one Values literal can be held against both the response and the
// file.
Values Of(const Data::Setting::SettingData& data) {
    return {data.BgmVolume(), data.SeVolume(), data.VoiceVolume(), data.IsEnabledPushNotifications()};
}

// The real setting and notification repositories over a real save file and recording device
// services.
class SettingApiTest : public Tests::Support::Api::FacadeTest {
protected:
    void SetUp() override {
        OpenData();
        file.Save(Credentials());
    }

    Values Saved() {
        const auto data = Await(OnContext(file.Load()));
        return {data.Volume.BGM, data.Volume.SE, data.Volume.Voice, data.IsEnabledPushNotifications};
    }

    // The file's load completes on a worker; awaited here it resumes on the test's context.
    static Platform::Task<SaveData::Data> OnContext(Platform::Task<SaveData::Data> loading) {
        co_return co_await loading;
    }

    Tests::Support::TempDirectory folder;
    SaveData::SaveDataConnection::SaveDataConnectionImpl file{folder / "data.bin"};
    Tests::Support::ScopedSaveDataConnection fileScope{file};
    RecordingPushTopics topics;
    std::shared_ptr<RecordingNotificationsManager> notifications =
        std::make_shared<RecordingNotificationsManager>();
    SettingRepository::SettingRepositoryImpl settings{file, topics};
    NotificationRepository::NotificationRepositoryImpl notification{notifications, file};
    StandIn<Domain::Settings::IRepository> settingsStandIn{"SettingRepository", settings};
    StandIn<Domain::Notification::IRepository> notificationStandIn{"NotificationRepository", notification};
};

TEST_F(SettingApiTest, SavedSettingsAreWrittenAndReadBack) {
    const auto off = Await(SettingApi().Save(0, 0, 0, false));
    ASSERT_TRUE(off.IsSuccess());
    EXPECT_EQ(Of(*off.Data()), Values(0, 0, 0, false));
    EXPECT_EQ(Saved(), Values(0, 0, 0, false));
    // Switching push off cancels the pending notifications once; the count is still 1 after the
    // later save with push on.
    EXPECT_EQ(notifications->cancelAlls, 1);

    const auto on = Await(SettingApi().Save(10, 9, 10, true));
    ASSERT_TRUE(on.IsSuccess());
    EXPECT_EQ(Of(*on.Data()), Values(10, 9, 10, true));
    // One topic change per save: "-all" from the first, "+all" from the second.
    EXPECT_EQ(topics.Changes(), (std::vector<std::string>{"-all", "+all"}));
    EXPECT_EQ(notifications->cancelAlls, 1);

    const auto loaded = Await(SettingApi().Load());
    ASSERT_TRUE(loaded.IsSuccess());
    EXPECT_EQ(Of(*loaded.Data()), Values(10, 9, 10, true));
    EXPECT_EQ(Saved(), Values(10, 9, 10, true));
}

TEST_F(SettingApiTest, AVolumeOutOfRangeFailsAndChangesNothing) {
    Await(SettingApi().Save(4, 5, 6, true));
    // Each row breaks one volume and also asks for push off. If a refused save were partly
    // applied, the flag in the file, a "-all" topic change or a cancel would show it. The limits
    // are tight: 10 and 0 are accepted in the test above, 11 and -1 are not.
    for (const Values& bad : {Values(11, 5, 5, false), Values(5, -1, 5, false), Values(5, 5, 11, false)}) {
        const auto response =
            Await(SettingApi().Save(std::get<0>(bad), std::get<1>(bad), std::get<2>(bad), std::get<3>(bad)));
        EXPECT_FALSE(response.IsSuccess());
        EXPECT_EQ(response.ErrorCode(), 99999999);
    }
    EXPECT_EQ(Saved(), Values(4, 5, 6, true));
    // The single "+all" comes from the valid save that set the baseline.
    EXPECT_EQ(topics.Changes(), std::vector<std::string>{"+all"});
    EXPECT_EQ(notifications->cancelAlls, 0);
}

TEST_F(SettingApiTest, WithoutASaveFileTheDefaultsAnswer) {
    // A device that never held an account: the fixture's connection would write its own back.
    std::filesystem::remove(folder / "data.bin");
    SaveData::SaveDataConnection::SaveDataConnectionImpl device{folder / "data.bin"};
    Tests::Support::ScopedSaveDataConnection deviceScope{device};

    const auto response = Await(SettingApi().Load());
    ASSERT_TRUE(response.IsSuccess());
    EXPECT_EQ(Of(*response.Data()), Values(7, 3, 8, true));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
