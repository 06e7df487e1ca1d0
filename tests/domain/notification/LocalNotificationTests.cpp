/*
 * Checks the texts and ids of local notifications and the constants for channels and topics. Three
 * fixed notifications are shared objects, while login reminders are chosen by fighter id, with the
 * shared reminder as the fallback.
 */
#include <gtest/gtest.h>

#include <set>

#include "domain/notification/Local.h"
#include "domain/notification/LocalNotification.h"
#include "domain/notification/Remote.h"

namespace VRDA::Domain::Notification {
namespace {

TEST(LocalNotificationTest, TheFixedNotificationsShareOneTitleAndDifferInId) {
    const auto& tp = LocalNotification::TPRecovery();
    const auto& fp = LocalNotification::FPRecovery();
    const auto& login = LocalNotification::LoginRemind();
    // Raw pointers are enough for the loop, as the shared objects outlive it.
    for (const auto* notification : {tp.get(), fp.get(), login.get()}) {
        EXPECT_EQ(notification->Title().Value(), "システム");
    }
    EXPECT_EQ(tp->Value(), 1);
    EXPECT_EQ(fp->Value(), 2);
    EXPECT_EQ(login->Value(), 3);
    EXPECT_EQ(tp->Body().Value(), "TPが全回復しました！\nトレーニングでファイターのサポートをしに行こう！");
    EXPECT_EQ(fp->Body().Value(), "FPが全回復しました！\nファイターたちの応援をしに行こう！");
    EXPECT_EQ(login->Body().Value(), "おい、そろそろトレーニングの時間だろ？\n早く来いよ。");
    // Asking again must give the same object, not an equal one.
    EXPECT_EQ(tp.get(), LocalNotification::TPRecovery().get());
}

TEST(LocalNotificationTest, FightersOfTheTableRemindInTheirOwnWordsAndOthersGetTheSharedReminder) {
    std::set<std::string> titles;
    // Ids 101 to 115 have their own reminder. They all use one notification id, so a reminder
    // cannot be traced to its fighter by id; the set reaching 15 entries shows that no two titles
    // repeat.
    for (std::int32_t id = 101; id <= 115; ++id) {
        const auto reminder = LocalNotification::CreateLoginRemind(Fighter::FighterId(id));
        EXPECT_EQ(reminder->Value(), LocalNotification::LOGIN_REMIND_ID) << id;
        EXPECT_NE(reminder, LocalNotification::LoginRemind()) << id;
        EXPECT_NE(reminder->Title().Value(), "システム") << id;
        EXPECT_FALSE(reminder->Body().Value().empty()) << id;
        titles.insert(reminder->Title().Value());
    }
    EXPECT_EQ(titles.size(), 15U);

    // 100 and 116 sit just outside the range. They and 0 get the shared object itself instead of
    // an error.
    for (std::int32_t id : {0, 100, 116}) {
        EXPECT_EQ(LocalNotification::CreateLoginRemind(Fighter::FighterId(id)),
                  LocalNotification::LoginRemind())
            << id;
    }
}

TEST(LocalNotificationTest, ChannelAndTopicConstants) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ on C strings would compare addresses.
    EXPECT_STREQ(Local::CHANNEL_ID, "game_channel0");
    EXPECT_STREQ(Local::CHANNEL_NAME, "Default Game Channel");
    EXPECT_STREQ(Local::CHANNEL_DESCRIPTION, "Generic notifications");
    EXPECT_STREQ(Local::SMALL_ICON, "icon_0");
    EXPECT_STREQ(Local::LARGE_ICON, "icon_1");
    EXPECT_EQ(Local::BADGE_NUMBER, 1);
    EXPECT_STREQ(Remote::NOTIFICATION_TOPIC, "all");
}

}  // namespace
}  // namespace VRDA::Domain::Notification
