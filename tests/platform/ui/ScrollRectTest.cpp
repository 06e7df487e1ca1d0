/*
 * Checks how a scroll view moves its content in response to drags, wheel input, release velocity
 * and directly set positions. The fixture builds a view with one oversized child and runs a frame,
 * so test bodies start from content at rest at the top-left. Tests then act through simulated
 * drags or direct calls on the scroll component, step the host when time has to pass, and read the
 * result from the content's anchored position.
 */
#include <gmock/gmock.h>

#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"

namespace Platform::UI::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// A 400x400 view over 1000x2000 content whose top-left starts at the view's top-left.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        GameObject* view = MakeRect("List", canvasObject, {}, {400, 400});
        view->AddComponent<Image>();
        scroll = &view->AddComponent<ScrollRect>();
        GameObject* contentObject = GameObject::CreateUI("Content", view);
        content = contentObject->GetRectTransform();
        // Anchors and pivot both sit at the top-left, so the anchored position is the content's
        // offset from the view's corner. In-range x runs from 0 to 400 - 1000 = -600, and y from 0
        // to 2000 - 400 = 1600, growing as the content moves up.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({1000, 2000});
        scroll->SetContent(content);
        scroll->OnValueChanged().AddListener([this](Vector2 p) { positions.push_back(p); });
        host.Step();
    }

    ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    std::vector<Vector2> positions;
};

TEST_F(ScrollRectTest, DragMovesTheContentAlongTheEnabledAxesOnly) {
    scroll->SetHorizontal(false);
    scroll->SetInertia(false);
    ui.Drag("Canvas/List", {-50, 120}, 6);  // the first 10 units only cross the drag threshold
    EXPECT_EQ(content->AnchoredPosition().x, 0);
    EXPECT_NEAR(content->AnchoredPosition().y, 100, 0.5f);
    ASSERT_FALSE(positions.empty());
    // The normalised y is 1 at the top, so 100 units down the 1600 range gives about 1 - 100 /
    // 1600 = 0.94.
    EXPECT_LT(positions.back().y, 1);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesSlowerEachFrameUntilStopped) {
    // With no edges in force, only the inertia's slowdown shapes the glide.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    ui.Drag("Canvas/List", {0, 300}, 5);
    const float released = scroll->Velocity().y;
    ASSERT_GT(released, 100);
    std::vector<float> steps;
    for (int i = 0; i < 5; ++i) {
        const float before = content->AnchoredPosition().y;
        host.Step();
        steps.push_back(content->AnchoredPosition().y - before);
    }
    // Starts at 1 because each step is compared with the one before; steps[0] exceeding a positive
    // steps[1] proves it positive too.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GT(steps[i], 0);
        EXPECT_LT(steps[i], steps[i - 1]);
    }
    scroll->StopMovement();
    const float stopped = content->AnchoredPosition().y;
    host.Step(3);
    EXPECT_EQ(content->AnchoredPosition().y, stopped);
    EXPECT_EQ(scroll->Velocity(), Vector2());
}

TEST_F(ScrollRectTest, NormalisedPositionSpansTheContentOnEachAxis) {
    const struct {
        Vector2 anchored;
        Vector2 normalised;
    } cases[] = {
        {{0, 0}, {0, 1}},        // top-left: left edge, top edge
        {{-600, 1600}, {1, 0}},  // bottom-right
        {{-300, 800}, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        content->SetAnchoredPosition(c.anchored);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), c.normalised.x, 1e-4) << c.anchored;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalised.y, 1e-4) << c.anchored;
        // Repeated from each case's position to show the result doesn't depend on the start: x =
        // -0.25 * 600 = -150 and y = (1 - 0.75) * 1600 = 400.
        scroll->SetNormalizedPosition({0.25f, 0.75f});
        EXPECT_NEAR(content->AnchoredPosition().x, -150, 1e-3);
        EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3);
    }
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndClampedContentNeverLeaves) {
    // Without inertia, the return to the edge can't be mixed with speed left over from the drag.
    scroll->SetInertia(false);
    ui.Drag("Canvas/List", {0, -210}, 4);  // pulls the top edge down into the view
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);  // rubber banding gives less than the finger moved
    host.Step(30);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    ui.Drag("Canvas/List", {0, -210}, 4);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
    // A negative wheel delta moves the content up; this one far overshoots, so it ends at the 1600
    // limit.
    scroll->OnScroll({0, -5000});
    EXPECT_NEAR(content->AnchoredPosition().y, 1600, 1e-3);
}

// A wheel notch moves the content about a row (it once moved a single unit), and the wheel stops
// at the content's ends, elastic or not: there is no finger to let go of for a spring back.
TEST_F(ScrollRectTest, EachWheelNotchMovesTheContentARowAndStopsAtItsEnds) {
    scroll->SetHorizontal(false);
    const struct {
        ScrollRect::MovementType movement;
        float notches;
        float y;
    } cases[] = {
        {ScrollRect::MovementType::Elastic, -1, ScrollRect::WHEEL_NOTCH_DISTANCE},
        {ScrollRect::MovementType::Clamped, -3, 3 * ScrollRect::WHEEL_NOTCH_DISTANCE},
        {ScrollRect::MovementType::Elastic, 2, 0},
        {ScrollRect::MovementType::Elastic, -100, 1600},
        {ScrollRect::MovementType::Unrestricted, 1, -ScrollRect::WHEEL_NOTCH_DISTANCE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notches);
        content->SetAnchoredPosition({0, 0});
        scroll->SetMovementType(c.movement);
        scroll->OnScroll({0, c.notches});
        // Frames pass before the check so that a late glide or spring back would show up as a
        // wrong position.
        host.Step(5);
        EXPECT_NEAR(content->AnchoredPosition().y, c.y, 1e-3);
    }
}

}  // namespace
}  // namespace Platform::UI::Testing
