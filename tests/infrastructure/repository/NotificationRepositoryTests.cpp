/*
 * Checks how the notification repository turns a reminder request into a scheduled device
 * notification, with a recording manager standing in for the device service. The fixture saves
 * data with push enabled and registers the manager; Schedule then awaits one request and returns
 * whether it was accepted. A request for a new time cancels the pending notification of its kind
 * by id before scheduling again, and the tests read this from the manager's records. Two tests
 * build a repository of their own to change the manager or the save file.
 */
#include "infrastructure/repository/NotificationRepository.h"

#include <gtest/gtest.h>

#include "domain/notification/LocalNotification.h"
#include "platform/core/TimeSpan.h"
#include "tests/support/repository/DeviceFakes.h"
#include "tests/support/repository/RepositoryTest.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::Notification::LocalNotification;
using Tests::Support::Repository::RecordingNotificationsManager;

class NotificationRepositoryTest : public Tests::Support::Repository::RepositoryTest {
protected:
    // The members are initialised before this body runs, so manager already exists here although
    // it is declared further down.
    NotificationRepositoryTest() {
        SaveData::Data data = Credentials();
        data.IsEnabledPushNotifications = true;
        save.Save(data);
        Device::LocalNotificationsManager::Register(manager);
    }
    // The registration is shared beyond this object, so it is withdrawn to keep this test's
    // manager from reaching later ones.
    ~NotificationRepositoryTest() override { Device::LocalNotificationsManager::Register(nullptr); }

    bool Schedule(const std::shared_ptr<const Domain::Notification::ILocalNotification>& kind,
                  Platform::DateTime at) {
        return Await(repository().SetLocalNotification(kind, at)).AsSuccess()->Result();
    }
    // Writes a complete new save, so a repository that reads the file afterwards sees the changed
    // flag.
    void SetPush(bool on) {
        SaveData::Data data = Credentials();
        data.IsEnabledPushNotifications = on;
        save.Save(data);
    }
    static Domain::Notification::IRepository& repository() { return NotificationRepository::Instance(); }

    std::shared_ptr<RecordingNotificationsManager> manager =
        std::make_shared<RecordingNotificationsManager>();
    const Platform::DateTime noon{2019, 10, 31, 12, 0, 0};
    const Platform::DateTime evening{2019, 10, 31, 18, 0, 0};
};

TEST_F(NotificationRepositoryTest, EachKindKeepsOnePendingNotificationWithTheLaterTime) {
    EXPECT_TRUE(Schedule(LocalNotification::TPRecovery(), noon));
    EXPECT_TRUE(Schedule(LocalNotification::TPRecovery(), evening));
    EXPECT_TRUE(Schedule(LocalNotification::FPRecovery(), noon));
    // Pending notifications are keyed by id, 1 for TP and 2 for FP, so the second TP request
    // replaces the first and two remain out of three.
    ASSERT_EQ(manager->pending.size(), 2u);
    const auto& tp = *manager->pending.at(1);
    EXPECT_EQ(tp.Notification.DeliveryTime, evening);
    EXPECT_FALSE(tp.Reschedule);
    EXPECT_EQ(tp.Notification.Group, "game_channel0");
    EXPECT_EQ(tp.Notification.SmallIcon, "icon_0");
    EXPECT_EQ(tp.Notification.LargeIcon, "icon_1");
    EXPECT_EQ(tp.Notification.BadgeNumber, 1);
    EXPECT_EQ(tp.Notification.Title, LocalNotification::TPRecovery()->Title().Value());
    EXPECT_EQ(manager->pending.at(2)->Notification.DeliveryTime, noon);
    // A cancel precedes every schedule, even the first of a kind when nothing is pending yet,
    // which gives 1, 1, 2.
    EXPECT_EQ(manager->cancelled, (std::vector<std::int32_t>{1, 1, 2}));
}

TEST_F(NotificationRepositoryTest, TheSameTimeAskedEveryFrameIsLeftAsItIsWithoutReadingTheFile) {
    EXPECT_TRUE(Schedule(LocalNotification::TPRecovery(), noon));
    // Taken after the first request, which may read the file; the repeats must then add no load.
    const int loads = save.LoadCount();
    // The timers' millisecond rounding moves the asked time a little from frame to frame.
    for (int frame = 0; frame < 3; ++frame) {
        // 10,000 ticks are one millisecond, so the asked times lie 0, 1 and 2 ms after noon and
        // count as the same time.
        EXPECT_TRUE(Schedule(LocalNotification::TPRecovery(), noon.AddTicks(frame * 10'000)));
    }
    EXPECT_EQ(save.LoadCount(), loads);
    EXPECT_EQ(manager->schedules, 1);
    // A whole second of difference is a new time and must be scheduled again.
    EXPECT_TRUE(Schedule(LocalNotification::TPRecovery(), noon.AddTicks(Platform::TimeSpan::TicksPerSecond)));
    EXPECT_EQ(manager->schedules, 2);
}

TEST_F(NotificationRepositoryTest, WithThePushFlagOffNothingIsScheduledOrCancelled) {
    EXPECT_TRUE(Schedule(LocalNotification::TPRecovery(), noon));
    SetPush(false);
    // The refused request must leave the earlier noon reminder pending, not cancel it on the way.
    EXPECT_FALSE(Schedule(LocalNotification::TPRecovery(), evening));
    EXPECT_EQ(manager->pending.at(1)->Notification.DeliveryTime, noon);
    // CancelAll does not depend on the push flag; it clears the reminder even while push is off.
    EXPECT_TRUE(Await(repository().CancelAll()).AsSuccess()->Result());
    EXPECT_TRUE(manager->pending.empty());
    EXPECT_EQ(manager->cancelAlls, 1);
}

TEST_F(NotificationRepositoryTest, AServiceThatMakesNoNotificationAnswersFalse) {
    manager->canCreate = false;
    EXPECT_FALSE(Schedule(LocalNotification::FPRecovery(), noon));
    EXPECT_TRUE(manager->pending.empty());
    // Before the scene root registers a manager there is none to make notifications either.
    Device::LocalNotificationsManager::Register(nullptr);
    // Built after the registration is cleared, so this repository is handed what Instance gives
    // when no manager is registered.
    NotificationRepository::NotificationRepositoryImpl unregistered(
        Device::LocalNotificationsManager::Instance(), save);
    EXPECT_FALSE(Await(unregistered.SetLocalNotification(LocalNotification::TPRecovery(), noon))
                     .AsSuccess()
                     ->Result());
}

// A new player's header asks for the stamina before a save file holds any push choice: the reminder
// is not scheduled, and the stamina read that asked for it does not fail with it.
TEST_F(NotificationRepositoryTest, WithoutASaveFileNothingIsScheduled) {
    // Nothing has been saved to this connection. The missing file must come out as a successful
    // false, since a failure would spread to the caller.
    Tests::Support::FakeSaveDataConnection none;
    NotificationRepository::NotificationRepositoryImpl own(manager, none);
    EXPECT_FALSE(
        Await(own.SetLocalNotification(LocalNotification::TPRecovery(), noon)).AsSuccess()->Result());
    EXPECT_TRUE(manager->pending.empty());
    EXPECT_EQ(manager->schedules, 0);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
