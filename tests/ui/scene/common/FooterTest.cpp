/*
 * Checks the footer on a running frame: which badges the notification data lights, and how the
 * sub-footer opens, switches, closes and gives way to the menu. The fixture enters a screen with
 * the simple header, and the tests then call the footer directly instead of tapping its buttons.
 * Results are read from the active flags of the footer's parts, after its tasks or slides have
 * been given frames to finish.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/scene/common/FrameWorld.h"

namespace VRDA::UI::Scene::Common {
namespace {

using namespace Testing;
using Type = HeaderFooterController::SubFooterType;

class FooterTest : public ::testing::Test, protected FrameWorld {
protected:
    // FrameWorld is a base class, so its shell and scenes are ready when this body runs.
    FooterTest() { Enter("MUS001"); }

    // Joins both lists into one row of flags, main footer first and sub-footer after it, in the
    // column order of the badge table below.
    std::vector<int> Badges() {
        std::vector<int> shown;
        for (auto* badge : FooterOf().GetParts().mainFooterBadgeList)
            shown.push_back(badge->ActiveSelf() ? 1 : 0);
        for (auto* badge : FooterOf().GetParts().subFooterBadgeList)
            shown.push_back(badge->ActiveSelf() ? 1 : 0);
        return shown;
    }
    bool SubUp() { return FooterOf().GetParts().subFooterObect->ActiveSelf(); }
    bool StoryShown() { return FooterOf().GetParts().subFooterStoryManagementObect->ActiveSelf(); }
    bool ManagementShown() { return FooterOf().GetParts().subFooterManagementObect->ActiveSelf(); }
    // Waits for the whole change, slide included, for at most 30 frames. A test that cares when
    // the change ends keeps the task itself.
    void Change(Type type) {
        Platform::Task<void> change = FooterOf().ChangeSubFooter(type);
        world.Finish(change, 30);
    }
};

TEST_F(FooterTest, TheBadgesFollowTheNotifications) {
    // The data names card story before event, while the badges show event before card story. So
    // the third flag, "card story", lights the last badge, and the fourth lights the one before
    // it. Any story flag also lights the first main badge: main and event together give 1 there,
    // not 2.
    const struct {
        const char* name;
        FooterData data;
        // Main: story, training, fight; sub: main, side, event, card story.
        std::vector<int> shown;
    } cases[] = {
        {"none", FooterData(false, false, false, false, false, false), {0, 0, 0, 0, 0, 0, 0}},
        {"card story", FooterData(false, false, true, false, false, false), {1, 0, 0, 0, 0, 0, 1}},
        {"main and event", FooterData(true, false, false, true, false, false), {1, 0, 0, 1, 0, 1, 0}},
        {"side story", FooterData(false, true, false, false, false, false), {1, 0, 0, 0, 1, 0, 0}},
        {"campaigns", FooterData(false, false, false, false, true, true), {0, 1, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        FooterOf().SetFooterBadge(&c.data);
        EXPECT_EQ(Badges(), c.shown) << c.name;
    }
    // Without a successful status fetch every badge is hidden, and the footer still opens.
    FooterOf().SetFooterBadge(nullptr);
    EXPECT_EQ(Badges(), std::vector<int>(7, 0));
}

TEST_F(FooterTest, TheSubFooterOpensSwitchesWithoutSlidingAndClosesOnItsOwnButton) {
    // With nothing open there is nothing to switch from, so the answer is false for both real
    // types too.
    EXPECT_FALSE(FooterOf().IsSubFooterChange(Type::None));
    EXPECT_FALSE(FooterOf().IsSubFooterChange(Type::Story));
    EXPECT_FALSE(FooterOf().IsSubFooterChange(Type::Management));

    Change(Type::Story);
    EXPECT_TRUE(SubUp());
    EXPECT_TRUE(StoryShown());
    EXPECT_EQ(FooterOf().CurrentSubFooterType(), Type::Story);
    // Asking for the type already shown is no change; asking for the other one is.
    EXPECT_FALSE(FooterOf().IsSubFooterChange(Type::Story));
    EXPECT_TRUE(FooterOf().IsSubFooterChange(Type::Management));

    // The task is checked before any frame has run: a switch between open types swaps the contents
    // at once, without a slide.
    Platform::Task<void> change = FooterOf().ChangeSubFooter(Type::Management);
    EXPECT_TRUE(change.IsCompleted());
    EXPECT_FALSE(StoryShown());
    EXPECT_TRUE(ManagementShown());
    EXPECT_EQ(FooterOf().CurrentSubFooterType(), Type::Management);

    // Asking for the open type again acts as a close, and the type goes back to None.
    Change(Type::Management);
    EXPECT_FALSE(SubUp());
    EXPECT_FALSE(ManagementShown());
    EXPECT_EQ(FooterOf().CurrentSubFooterType(), Type::None);
}

TEST_F(FooterTest, ClosingAFooterWhoseSubFooterNeverOpenedLeavesItClosed) {
    // Show brings up the main footer alone, so CloseFooter has to cope with a sub-footer that is
    // already down.
    Platform::Task<void> show = FooterOf().Show();
    world.Finish(show, 30);
    Platform::Task<void> close = FooterOf().CloseFooter();
    world.Finish(close, 30);
    EXPECT_FALSE(FooterOf().GetParts().mainFooterObect->ActiveSelf());
    EXPECT_FALSE(SubUp());
    EXPECT_EQ(FooterOf().CurrentSubFooterType(), Type::None);
}

TEST_F(FooterTest, TheEtcButtonSlidesTheSubFooterAwayWhileTheMenuOpens) {
    Change(Type::Story);
    bool opened = false;
    Type seen = Type::None;
    // The callback notes the type at the moment it runs, which shows that the menu opens before
    // the sub-footer's type is reset.
    FooterOf().RegisterOnClickEtcButtonCallBack([&] {
        opened = true;
        seen = FooterOf().CurrentSubFooterType();
    });
    FooterOf().OnClickEtcButton();
    EXPECT_TRUE(opened);
    EXPECT_EQ(seen, Type::Story);
    // No frame has run since the click, so the slide has started but not ended; the sub-footer's
    // object goes inactive only once it has.
    EXPECT_TRUE(FooterOf().IsSubFooterMove());
    Host().RunUntil([&] { return !FooterOf().IsSubFooterMove(); }, 30);
    EXPECT_FALSE(SubUp());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common
