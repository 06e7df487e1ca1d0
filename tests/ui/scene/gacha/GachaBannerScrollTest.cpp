/*
 * Checks the banner column of the gacha screen: where it snaps, how banners grow near the snap
 * point, which one is selected and how a snap is timed or cut short. The tests enter the screen
 * through GachaWorld, move the content or call the scroller's handlers, step frames and read
 * positions and sizes back. MoveTo sets the position and then calls ScrollBannerSizeUpdate, so
 * sizes and selection belong to the new place. The last test builds a bare scroller of its own for
 * layouts without banners or without distance.
 */
#include "ui/scene/gacha/gac001/ui/GachaBannerScrollRect.h"

#include <gmock/gmock.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "tests/ui/scene/gacha/GachaWorld.h"
#include "ui/scene/gacha/gac001/GachaBanner.h"

namespace VRDA::UI::Scene::Gacha::GAC001::Testing {
namespace {

using Platform::Engine::Vector2;

class GachaBannerScrollTest : public GachaWorld {
protected:
    // A failed assertion here keeps the test body from running, so the bodies can use the panel
    // and its scroller without checking again.
    void SetUp() override {
        Enter();
        ASSERT_TRUE(Started());
    }
    static UI::GachaBannerScrollRect& Scroller() { return *Panel().GetGachaParts().gachaBannerScrollRect; }
    static float Y() { return Scroller().Content()->AnchoredPosition().y; }
    static void MoveTo(float y) {
        Scroller().Content()->SetAnchoredPosition({Scroller().Content()->AnchoredPosition().x, y});
        Scroller().ScrollBannerSizeUpdate();
    }
    static Vector2 BannerSize(std::size_t index) {
        return Scroller().GachaBannerList()[index]->GetParts().bannerRectTransform->SizeDelta();
    }
    static Vector2 CursorSize(std::size_t index) {
        return Scroller().GachaBannerList()[index]->GetParts().cursolRectTransform->SizeDelta();
    }
};

TEST_F(GachaBannerScrollTest, SnapPositionsAndSizesFollowTheDistanceToTheSnapPoint) {
    // The distance from one banner to the next: the unselected height of 145 plus a gap of 20. The
    // snap positions below lie 165 apart for that reason.
    ASSERT_FLOAT_EQ(Scroller().BannerHeight(), 165);
    EXPECT_FLOAT_EQ(Scroller().SnapPosition(0), 17.5f);
    EXPECT_FLOAT_EQ(Scroller().SnapPosition(1), 182.5f);
    EXPECT_FLOAT_EQ(Scroller().SnapPosition(2), 347.5f);

    MoveTo(182.5f);
    EXPECT_EQ(Scroller().GetSelectedBannerIndex(), 1);
    // On its snap point a banner is 500 by 180, with a cursor 4 wider and 16 taller. A full 165
    // away it is down to 400 by 145.
    EXPECT_FLOAT_EQ(BannerSize(1).x, 500);
    EXPECT_FLOAT_EQ(BannerSize(1).y, 180);
    EXPECT_FLOAT_EQ(CursorSize(1).x, 504);
    EXPECT_FLOAT_EQ(CursorSize(1).y, 196);
    for (std::size_t other : {0u, 2u}) {
        EXPECT_FLOAT_EQ(BannerSize(other).x, 400) << other;
        EXPECT_FLOAT_EQ(BannerSize(other).y, 145) << other;
    }
    EXPECT_TRUE(Scroller().GachaBannerList()[1]->GetParts().cursolObject->ActiveSelf());
    EXPECT_FALSE(Scroller().GachaBannerList()[0]->GetParts().cursolObject->ActiveSelf());
    EXPECT_EQ(Panel().SelectedGachaGroupData()->ID(), STEP_UP_GROUP) << "the panel follows the selection";

    // Half way between the first two snap positions.
    MoveTo(100);
    // 100 lies 82.5 from both 17.5 and 182.5, so the size is midway too: (400 + 500) / 2 = 450 and
    // (145 + 180) / 2 = 162.5.
    EXPECT_NEAR(BannerSize(1).x, 450, 0.01);
    EXPECT_NEAR(BannerSize(1).y, 162.5, 0.01);
}

TEST_F(GachaBannerScrollTest, AReleaseSnapsToTheNearestBannerInTimeForItsDistance) {
    // 40 past banner 1 is still 125 short of banner 2, so the release has to go back to 1.
    MoveTo(182.5f + 40);
    Platform::Engine::PointerEventData release{};
    Scroller().OnEndDrag(release);
    // A whole banner distance takes half a second and a shorter way its share of it, here about
    // 0.121 s.
    EXPECT_NEAR(Scroller().Duration(), 0.5 * 40 / 165, 1e-4);
    // True means that a snap is running; it turns false on arrival.
    EXPECT_TRUE(Scroller().IsScrollCompletion());
    // About 0.12 s: four frames at 30 frames a second.
    world.Host().Step(5);
    EXPECT_FALSE(Scroller().IsScrollCompletion());
    EXPECT_FLOAT_EQ(Y(), 182.5f);
    EXPECT_EQ(Scroller().GetSelectedBannerIndex(), 1);
}

TEST_F(GachaBannerScrollTest, TheArrowsStopAtBothEndsWithoutWrapping) {
    // The first banner is selected at the start, so this press must leave the target at 0.
    Panel().OnClickBannerScrollUpButton();
    world.Host().Step(30);
    EXPECT_EQ(Scroller().ButtonTargetBannerIndex(), 0);
    EXPECT_FLOAT_EQ(Y(), 17.5f);
    // Two presses reach the last banner and the third must stay there. Thirty frames, one second,
    // outlast the half second that a step of one banner takes.
    for (int i = 0; i < 3; ++i) {
        Panel().OnClickBannerScrollDownButton();
        world.Host().Step(30);
    }
    EXPECT_EQ(Scroller().ButtonTargetBannerIndex(), 2);
    EXPECT_FLOAT_EQ(Y(), 347.5f);
    EXPECT_EQ(Panel().SelectedGachaGroupData()->GachaCategory(), GachaData::GachaGroupData::Category::Ticket);
}

TEST_F(GachaBannerScrollTest, ADragDuringASnapPutsTheContentAtThatSnapsDestinationNextFrame) {
    Scroller().StartCoroutine(Scroller().ScrollCompletion(2));
    world.Host().Step(3);
    // These two bounds make sure the drag falls in the middle of the snap; after a finished snap
    // the check below would show nothing.
    ASSERT_GT(Y(), 17.5f);
    ASSERT_LT(Y(), 347.5f);
    Platform::Engine::PointerEventData press{};
    Scroller().OnBeginDrag(press);
    // The content does not stay where the drag caught it: the broken-off snap puts it at its
    // destination on this frame.
    world.Host().Step(1);
    EXPECT_FLOAT_EQ(Y(), 347.5f);
    EXPECT_FALSE(Scroller().IsScrollCompletion());
}

TEST_F(GachaBannerScrollTest, WithoutBannersOrADistanceBetweenThemTheFirstIsSelected) {
    struct Case {
        const char* name;
        float spacing;
        bool banners;
    };
    // The first case has no banners to measure, and in the second the distance comes to 145 - 145
    // = 0.
    for (const Case c : {Case{"no banners", 20, false}, Case{"no distance", -145, true}}) {
        SCOPED_TRACE(c.name);
        Platform::Engine::GameObject& view = *Platform::Engine::GameObject::CreateUI("Column");
        Platform::Engine::GameObject& content = *Platform::Engine::GameObject::CreateUI("Content", &view);
        auto& layout = content.AddComponent<Platform::UI::VerticalLayoutGroup>();
        layout.SetSpacing(c.spacing);
        auto& scroller = view.AddComponent<UI::GachaBannerScrollRect>();
        scroller.SetContent(content.GetRectTransform());
        scroller.SetLayoutGroup(&layout);
        if (c.banners) {
            ASSERT_NE(scroller.AddGachaBanner(*Info()->GachaGroupList()[0], "GachaBanner"), nullptr);
        }
        scroller.Init(0);
        // Far beyond the banners, so index 0 cannot come from being near the first one.
        content.GetRectTransform()->SetAnchoredPosition({0, 5000});
        scroller.ScrollBannerSizeUpdate();
        EXPECT_EQ(scroller.GetSelectedBannerIndex(), 0);
        for (auto* banner : scroller.GachaBannerList()) {
            // Dividing zero by zero in floating point gives NaN, which would pass silently into
            // the size. The loop is empty in the case without banners.
            EXPECT_FALSE(std::isnan(banner->GetParts().bannerRectTransform->SizeDelta().x));
        }
        // Even with nowhere to go, the coroutine has to end and clear its flag.
        scroller.StartCoroutine(scroller.ScrollCompletion(0));
        world.Host().Step(20);
        EXPECT_FALSE(scroller.IsScrollCompletion());
        // The content was created under the view and goes with it, so the next case starts with
        // objects of its own.
        Platform::Engine::Destroy(&view);
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Gacha::GAC001::Testing
