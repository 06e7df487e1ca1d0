/*
 * Checks the navigation bar: its page-name and hint tables, its slide in and out, and the
 * scrolling of a hint too wide for its mask. The fixture enters a screen first, so each test
 * starts with a bar that already exists. Scroll tests narrow the mask, set a hint and follow the
 * text's local x through rest, run-out, re-entry and rest. Times are turned into frames at 30 a
 * second, with a few frames of slack around each change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/FrameWorld.h"

namespace VRDA::UI::Scene::Common {
namespace {

using namespace Testing;
using Nav = Navigation;

constexpr const char* LONG_HINT = "イベントptを集めて豪華な景品をGET、イベントptを集めて豪華な景品をGET";

class NavigationTest : public ::testing::Test, protected FrameWorld {
protected:
    NavigationTest() { Enter("MUS001"); }

    Platform::UI::Text& Message() { return *NavigationOf().GetParts().messageText; }
    float X() { return Message().GetTransform().LocalPosition().x; }
    // Only the width changes; the height is written back as it was. Tests set the hint again after
    // calling this, so that it is laid out for the new width.
    void SetMaskWidth(float width) {
        auto* mask = NavigationOf().GetParts().maskRectTransform;
        mask->SetSizeDelta({width, mask->SizeDelta().y});
    }
    const std::string& PageName() { return NavigationOf().GetParts().pageNameText->GetText(); }
    // Rounds to the nearest frame instead of truncating, so a product such as 59.999 gives 60 and
    // not 59.
    static int Frames(double seconds) { return static_cast<int>(std::lround(seconds * 30)); }
};

TEST_F(NavigationTest, TheTablesNameEveryPageAndHint) {
    const struct {
        Nav::PageType page;
        const char* name;
    } pages[] = {
        {Nav::PageType::MainStory, "メインストーリー"},
        {Nav::PageType::EventStory, "イベント"},
        {Nav::PageType::Event, "イベント"},
        {Nav::PageType::TrespassingFight, "乱入ファイト編成"},
        {Nav::PageType::Shop, "ショップ"},
    };
    for (const auto& p : pages)
        EXPECT_EQ(Nav::GetPageName(p.page), p.name);
    const struct {
        Nav::NaviType navi;
        const char* hint;
    } hints[] = {
        {Nav::NaviType::None, ""},
        {Nav::NaviType::FighterDetails, "カードを選んでください"},
        {Nav::NaviType::Shop, "メニューを選択してください"},
        {Nav::NaviType::CollectEventPoint, "イベントptを集めて豪華な景品をGET"},
    };
    for (const auto& h : hints)
        EXPECT_EQ(Nav::GetNaviMessage(h.navi), h.hint);
}

TEST_F(NavigationTest, AnUndefinedValueLogsAndKeepsThePageNameShown) {
    EXPECT_EQ(PageName(), "ミュージック");
    // The capture has to be in place before the lookups, and None must log nothing: an empty hint
    // is a normal value, unlike 99 below, which is empty and logged.
    Platform::Log::ScopedCapture log;
    EXPECT_EQ(Nav::GetNaviMessage(Nav::NaviType::None), "");
    EXPECT_TRUE(log.Entries().empty());
    Platform::Task<void> open = NavigationOf().OpenNavigation(
        Nav::NavigationType::Title, static_cast<Nav::PageType>(27), static_cast<Nav::NaviType>(99));
    world.Finish(open, 30);
    EXPECT_TRUE(log.Contains("定義していないページ名を取得：27"));
    EXPECT_TRUE(log.Contains("定義していないナビ文言を取得：99"));
    // Page 27 has no name, so the earlier one stays, while the undefined hint does replace the
    // message with an empty text.
    EXPECT_EQ(PageName(), "ミュージック");
    EXPECT_EQ(Message().GetText(), "");
}

TEST_F(NavigationTest, TheBarSlidesInFromTheLeftAndOutAgain) {
    Platform::Task<void> hide = NavigationOf().Hide();
    world.Finish(hide, 30);
    auto* root = NavigationOf().GetParts().rootObjcet;
    EXPECT_FALSE(root->ActiveSelf());
    // Hidden means three things at once: inactive, 960 to the left and fully transparent. Opening
    // has to undo all of them.
    EXPECT_FLOAT_EQ(root->GetTransform().LocalPosition().x, -960);
    EXPECT_FLOAT_EQ(NavigationOf().GetParts().rootCanvasGroup->Alpha(), 0);
    Platform::Task<void> open = NavigationOf().OpenNavigation(Nav::NavigationType::Back, "", "");
    const int frames = world.Host().RunUntilCompleted(open, 30);
    // The slide has to end within five frames, about 0.17 seconds; the limit of 30 above only
    // stops a hung task.
    EXPECT_LE(frames, 5);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(NavigationOf().GetParts().titleOojcet->ActiveSelf());
    EXPECT_TRUE(NavigationOf().GetParts().buttonOojcet->ActiveSelf());
    EXPECT_FLOAT_EQ(root->GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(NavigationOf().GetParts().rootCanvasGroup->Alpha(), 1);
}

TEST_F(NavigationTest, AWideHintRestsRunsOutReEntersAndRestsAgain) {
    NavigationOf().SetNavigation("p", LONG_HINT);
    SetMaskWidth(200);
    NavigationOf().SetNavigation("p", LONG_HINT);
    ASSERT_TRUE(NavigationOf().IsScrolling());
    const float width = Message().PreferredWidth();
    // Stops two frames short of the end of the rest, where the text must not have moved yet.
    Host().Step(Frames(Nav::SCROLL_WAIT_TIME) - 2);
    EXPECT_FLOAT_EQ(X(), 0);
    Host().Step(2 + 30);
    // The two remaining frames end the rest and 30 more run one second, which gives about 50 units
    // to the left. One frame moves about 1.7 units, so a tolerance of 4 forgives roughly two
    // frames.
    EXPECT_NEAR(X(), -50, 4);
    // While the text runs out its x is negative, so the first positive x marks the jump to the
    // other side. The limit is the time needed to run its full width, plus ten frames.
    Host().RunUntil([&] { return X() > 0; }, Frames(width / Nav::SCROLL_SPEED) + 10);
    // Re-entering from the mask's right edge, then running to the start.
    EXPECT_NEAR(X(), 200, 2);
    Host().RunUntil([&] { return X() <= 0; }, Frames(200 / Nav::SCROLL_SPEED) + 10);
    Host().Step(1);
    EXPECT_FLOAT_EQ(X(), 0);
    // The second rest began a frame or so ago, hence three frames of margin instead of two.
    Host().Step(Frames(Nav::SCROLL_WAIT_TIME) - 3);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(NavigationTest, AHintThatFitsNeverRunsAndStopsARunningOne) {
    SetMaskWidth(200);
    NavigationOf().SetNavigation("p", LONG_HINT);
    Host().Step(Frames(Nav::SCROLL_WAIT_TIME) + 30);
    ASSERT_LT(X(), 0);
    // A second long hint starts over from the rest at x = 0.
    NavigationOf().SetNavigation("p", std::string(LONG_HINT) + "！");
    // Checked without a step in between: setting the new hint itself puts the text back, and the
    // full rest applies again before it moves.
    EXPECT_FLOAT_EQ(X(), 0);
    Host().Step(Frames(Nav::SCROLL_WAIT_TIME) - 2);
    EXPECT_FLOAT_EQ(X(), 0);
    Host().Step(10);
    ASSERT_LT(X(), 0);

    NavigationOf().SetNavigation("p", "短い");
    EXPECT_FALSE(NavigationOf().IsScrolling());
    EXPECT_FLOAT_EQ(X(), 0);

    // Exactly as wide as the mask: no scroll.
    Message().SetText(LONG_HINT);
    // The width is measured with the long hint already in the text, which makes mask and text
    // equal. Only a text strictly wider than the mask may scroll.
    SetMaskWidth(Message().PreferredWidth());
    NavigationOf().SetNavigation("p", LONG_HINT);
    EXPECT_FALSE(NavigationOf().IsScrolling());
    Host().Step(Frames(Nav::SCROLL_WAIT_TIME) + 30);
    EXPECT_FLOAT_EQ(X(), 0);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common
