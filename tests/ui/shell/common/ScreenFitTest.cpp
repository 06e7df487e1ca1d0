/*
 * Checks two layout components against fixed geometry: SafeAreaAdjuster, which scales content and
 * moves its side objects, and ScreenFrame, which shows, hides and sizes the borders around a game
 * area. Both tests run a table of cases through one fixture, building a fresh object tree under
 * the shared canvas for each case and destroying it at the end. Each tree is built inactive and
 * switched on once the component has its parts. The screen's size and safe area are global, so the
 * fixture resets them when a test ends.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/ui/Screen.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/shell/common/SafeAreaAdjuster.h"
#include "ui/shell/common/ScreenFrame.h"

namespace VRDA::UI::Common {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

class ScreenFitTest : public Platform::UI::Testing::UiTest {
protected:
    ~ScreenFitTest() override {
        // The safe area is cleared, while the size returns to what the fixture recorded. This body
        // runs before the base fixture's destructor, so the base is torn down with the screen
        // already reset.
        Platform::UI::Screen::SetSafeArea(std::nullopt);
        Platform::UI::Screen::SetSize(previousWidth, previousHeight);
    }

    // Read during construction, after the base fixture is set up and before a test body changes
    // the size.
    int previousWidth = Platform::UI::Screen::Width();
    int previousHeight = Platform::UI::Screen::Height();
};

TEST_F(ScreenFitTest, TheSafeAreaScalesTheContentAndPushesTheSidesOutOnlyWhereTheDeviceAsks) {
    const struct {
        const char* name;
        int width, height;
        std::optional<Rect> safeArea;
        float scale;
        // Off centre only x changes: the area's middle is 120 + 900 = 1020 against the screen's
        // 960, while 30 + 510 = 540 is already the middle of the height. The expected 53.333 is
        // 960 * (1 - 0.94444), without the starting 10 added.
        Vector2 position;  // of the content, which starts at (10, 20)
        // In the content's local units, as the sides are its children. The value 56.296 equals
        // 53.333 * (2 - 0.94444).
        float shift;       // of the side objects, outwards
    } cases[] = {
        {"the whole screen", 1920, 1080, std::nullopt, 1, {10, 20}, 0},
        // The height's share (1020 / 1080) is the larger one; the area is centred.
        {"inset on every side", 1920, 1080, Rect{60, 30, 1800, 1020}, 0.9444444f, {10, 20}, 56.296295f},
        // Off centre the content moves by what the scaling took from each axis.
        {"off centre", 1920, 1080, Rect{120, 30, 1800, 1020}, 0.9444444f, {53.333336f, 20}, 56.296295f},
    };
    for (const auto& c : cases) {
        Platform::UI::Screen::SetSize(c.width, c.height);
        Platform::UI::Screen::SetSafeArea(c.safeArea);
        GameObject* content = GameObject::CreateUI("Content", canvasObject);
        content->SetActive(false);
        content->GetTransform().SetLocalPosition({10, 20, 0});
        SafeAreaAdjuster::Parts parts;
        GameObject* sides[6];
        for (int i = 0; i < 6; ++i) {
            sides[i] = GameObject::CreateUI("Side" + std::to_string(i), content);
            sides[i]->GetTransform().SetLocalPosition({i < 3 ? -500.0f : 500.0f, 0, 0});
        }
        // Order matters: the first three are the left objects at -500, the last three the right
        // ones at 500.
        parts = {sides[0], sides[1], sides[2], sides[3], sides[4], sides[5]};
        content->AddComponent<SafeAreaAdjuster>(parts);
        // The results are read with no frame stepped in between, so the fit must be done by the
        // time this call returns.
        content->SetActive(true);
        const Vector3 scale = content->GetTransform().LocalScale();
        EXPECT_NEAR(scale.x, c.scale, 1e-5) << c.name;
        EXPECT_NEAR(scale.y, c.scale, 1e-5) << c.name;
        EXPECT_EQ(scale.z, 1) << c.name;
        EXPECT_NEAR(content->GetTransform().LocalPosition().x, c.position.x, 1e-3) << c.name;
        EXPECT_NEAR(content->GetTransform().LocalPosition().y, c.position.y, 1e-3) << c.name;
        for (int i = 0; i < 6; ++i) {
            const float expected = i < 3 ? -500 - c.shift : 500 + c.shift;
            EXPECT_NEAR(sides[i]->GetTransform().LocalPosition().x, expected, 1e-3)
                << c.name << " side " << i;
        }
        Platform::Engine::Destroy(content);
        host.Step();
    }
}

TEST_F(ScreenFitTest, TheFrameFillsTheSidesOfAWideCanvasAndTheTopAndBottomOfATallOne) {
    const struct {
        const char* name;
        Vector2 canvas;
        bool sidesShown, barsShown;
        // Half of what the canvas has beyond the game's 1920 x 1080: (2400 - 1920) / 2 = 240 for a
        // side, (1440 - 1080) / 2 = 180 for a bar. At equal proportions the bars are the active
        // pair, with height 0.
        Vector2 side, bar;  // the frames' sizes after the first frame
    } cases[] = {
        {"wide", {2400, 1080}, true, false, {240, 1080}, {1920, 50}},
        {"tall", {1920, 1440}, false, true, {50, 1080}, {1920, 180}},
        {"as wide as the game", {1920, 1080}, false, true, {50, 1080}, {1920, 0}},
        // A minimised window: no proportion to compare, the frames stay as built.
        {"without size", {0, 0}, true, true, {50, 1080}, {1920, 50}},
    };
    for (const auto& c : cases) {
        GameObject* canvas = GameObject::CreateUI("FrameCanvas", canvasObject);
        canvas->SetActive(false);
        canvas->GetRectTransform()->SetSizeDelta(c.canvas);
        const auto rect = [&](const char* name, Vector2 size) {
            auto* object = GameObject::CreateUI(name, canvas);
            object->GetRectTransform()->SetSizeDelta(size);
            return object->GetRectTransform();
        };
        auto* game = rect("Game", {1920, 1080});
        auto* top = rect("Top", {1920, 50});
        auto* bottom = rect("Bottom", {1920, 50});
        auto* left = rect("Left", {50, 1080});
        auto* right = rect("Right", {50, 1080});
        canvas->AddComponent<ScreenFrame>(
            ScreenFrame::Parts{canvas->GetRectTransform(), game, top, bottom, left, right});
        canvas->SetActive(true);
        host.Step();
        for (auto* side : {left, right}) {
            EXPECT_EQ(side->GetGameObject().ActiveSelf(), c.sidesShown) << c.name;
            // A hidden pair's size is not compared, so its table entry has no effect.
            if (c.sidesShown) {
                EXPECT_EQ(side->SizeDelta(), c.side) << c.name;
            }
        }
        for (auto* bar : {top, bottom}) {
            EXPECT_EQ(bar->GetGameObject().ActiveSelf(), c.barsShown) << c.name;
            if (c.barsShown) {
                EXPECT_EQ(bar->SizeDelta(), c.bar) << c.name;
            }
        }
        Platform::Engine::Destroy(canvas);
        host.Step();
    }
}

}  // namespace
}  // namespace VRDA::UI::Common
