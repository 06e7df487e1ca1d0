/*
 * Checks the small value types behind my page badges and ids: when a count deserves a notice, and
 * which types may be mixed.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "domain/mypage/BadgeCount.h"
#include "domain/mypage/BannerId.h"
#include "domain/mypage/PopUpId.h"
#include "domain/mypage/TransitionId.h"
#include "domain/user/NotificationCountTable.h"

namespace VRDA::Domain::Mypage {
namespace {

TEST(MypageValuesTest, BadgeCountsAreNotificationCountsAndNoticeAboveZero) {
    // Only counts above zero give a notice, so a negative count behaves like zero.
    EXPECT_FALSE(User::NotificationCount(0).IsNotice());
    EXPECT_TRUE(User::NotificationCount(1).IsNotice());
    EXPECT_FALSE(User::NotificationCount(-1).IsNotice());

    const User::NotificationCount count = BadgeCount(3);
    EXPECT_EQ(count, User::NotificationCount(3));
    // Position decides which count is which: the first is the main story, the second the side
    // story and the fifth the fight campaign.
    const User::NotificationCountTable table(BadgeCount(3), BadgeCount(0), BadgeCount(1), BadgeCount(0),
                                             User::NotificationCount(2), User::NotificationCount(0));
    EXPECT_TRUE(table.MainStoryNotificationCount().IsNotice());
    EXPECT_FALSE(table.SideStoryNotificationCount().IsNotice());
    EXPECT_EQ(table.FightCampaignNotificationCount(), User::NotificationCount(2));
}

TEST(MypageValuesTest, PopUpIdsAreEqualOnlyToPopUpIds) {
    // This id is larger than a 32-bit integer can hold, so the type must store 64 bits.
    EXPECT_EQ(PopUpId(9000000000), PopUpId(9000000000));
    EXPECT_FALSE(PopUpId(1) == PopUpId(2));
    // std::equal_to<> is not invocable when no matching == exists, which lets the test prove at
    // compile time that a mixed comparison would not build.
    static_assert(!std::is_invocable_v<std::equal_to<>, const PopUpId&, const std::int64_t&>);
    static_assert(!std::is_invocable_v<std::equal_to<>, const BannerId&, const TransitionId&>);
}

}  // namespace
}  // namespace VRDA::Domain::Mypage
