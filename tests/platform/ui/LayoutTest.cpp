/*
 * Checks where layout groups put their children, how a sliced image builds its mesh, and how the
 * camera maps points to a letterboxed screen. The layout tests fill a 600x400 panel, run the
 * layout by a host step or a forced rebuild, and compare each child's rectangle as measured from
 * the panel's top-left corner. Their cases destroy the panel and step again, so that each starts
 * with a new one. The camera test changes the static Screen and puts its size back at the end.
 */
#include <gmock/gmock.h>

#include "platform/assets/Texture2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Screen.h"
#include "tests/platform/ui/UiFixture.h"

namespace Platform::UI::Testing {
namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

class LayoutTest : public UiTest {
protected:
    // A 600x400 panel with children of the given sizes.
    GameObject* MakePanel(std::initializer_list<Vector2> sizes) {
        GameObject* panel = MakeRect("Panel", canvasObject, {}, {600, 400});
        int i = 0;
        // Children are named by their order, which is also the index that Placed takes.
        for (Vector2 size : sizes) {
            MakeRect("Child" + std::to_string(i++), panel, {}, size);
        }
        return panel;
    }
    // A child's rectangle in the panel's space measured from its top-left corner, y going down.
    static Rect Placed(GameObject* panel, std::size_t index) {
        const Engine::RectTransform& child = *panel->GetChild(index)->GetRectTransform();
        const Vector3 local = child.LocalPosition();
        const Rect rect = child.GetRect();
        const Rect parent = panel->GetRectTransform()->GetRect();
        // Local positions and rectangles are measured from pivots with y going up. Subtracting the
        // parent's left edge moves x to the corner, and taking the child's top edge from the
        // parent's top edge turns y around.
        return {local.x + rect.x - parent.x, parent.y + parent.height - (local.y + rect.y + rect.height),
                rect.width, rect.height};
    }
};

TEST_F(LayoutTest, VerticalGroupsStackWithPaddingSpacingAlignmentAndExpansion) {
    // The padding leaves 570x360 inside, starting at (10, 20). Centred, the children need 50 + 5 +
    // 80 = 135, so the first begins at 20 + (360 - 135) / 2 = 132.5. Expanded, each gets (360 - 5)
    // / 2 = 177.5. Controlled but not expanded, they have no preferred size and shrink to 0, which
    // leaves only the spacing of 5 between 375 and the lower edge at 380.
    const struct {
        const char* name;
        bool control;
        bool expand;
        TextAnchor alignment;
        std::vector<Rect> rects;
    } cases[] = {
        {"fixed sizes, top left",
         false,
         false,
         TextAnchor::UpperLeft,
         {{10, 20, 100, 50}, {10, 75, 200, 80}}},
        {"fixed sizes, centred",
         false,
         false,
         TextAnchor::MiddleCenter,
         {{245, 132.5f, 100, 50}, {195, 187.5f, 200, 80}}},
        {"controlled, expanded",
         true,
         true,
         TextAnchor::UpperLeft,
         {{10, 20, 570, 177.5f}, {10, 202.5f, 570, 177.5f}}},
        {"controlled, not expanded",
         true,
         false,
         TextAnchor::LowerRight,
         {{580, 375, 0, 0}, {580, 380, 0, 0}}},
    };
    for (const auto& c : cases) {
        GameObject* panel = MakePanel({{100, 50}, {200, 80}});
        auto& group = panel->AddComponent<VerticalLayoutGroup>();
        group.SetPadding({10, 20, 20, 20});
        group.SetSpacing(5);
        group.SetChildAlignment(c.alignment);
        group.SetChildControlWidth(c.control);
        group.SetChildControlHeight(c.control);
        group.SetChildForceExpandWidth(c.expand);
        group.SetChildForceExpandHeight(c.expand);
        host.Step();
        for (std::size_t i = 0; i < c.rects.size(); ++i) {
            EXPECT_EQ(Placed(panel, i), c.rects[i]) << c.name << " child " << i;
        }
        // The step after Destroy lets the old panel go before another of the same name is made.
        Engine::Destroy(panel);
        host.Step();
    }
}

TEST_F(LayoutTest, HorizontalGroupsShareSpaceByPreferredAndFlexibleSizes) {
    // The panel is 600 wide and the first three cases prefer 250, which leaves 350 over. One
    // flexible child takes it all: 150 + 350 = 500. Expansion splits it evenly, 175 each, giving
    // 275 and 325. In the last case 800 is wanted, so both shrink by the same share to 300.
    const struct {
        const char* name;
        float preferred[2];
        float flexible[2];
        bool expand;
        std::vector<Rect> rects;
    } cases[] = {
        {"preferred only", {100, 150}, {0, 0}, false, {{0, 0, 100, 400}, {100, 0, 150, 400}}},
        {"second flexible", {100, 150}, {0, 1}, false, {{0, 0, 100, 400}, {100, 0, 500, 400}}},
        {"expanded evenly", {100, 150}, {0, 0}, true, {{0, 0, 275, 400}, {275, 0, 325, 400}}},
        {"too wide: shrinks", {400, 400}, {0, 0}, false, {{0, 0, 300, 400}, {300, 0, 300, 400}}},
    };
    for (const auto& c : cases) {
        GameObject* panel = MakePanel({{10, 10}, {10, 10}});
        for (std::size_t i = 0; i < 2; ++i) {
            auto& element = panel->GetChild(i)->AddComponent<LayoutElement>();
            element.SetPreferredWidth(c.preferred[i]);
            element.SetFlexibleWidth(c.flexible[i]);
        }
        auto& group = panel->AddComponent<HorizontalLayoutGroup>();
        group.SetChildForceExpandWidth(c.expand);
        // Lays the panel out at once, so the rectangles can be read without a host step.
        LayoutRebuilder::ForceRebuildLayoutImmediate(*panel->GetRectTransform());
        for (std::size_t i = 0; i < c.rects.size(); ++i) {
            EXPECT_EQ(Placed(panel, i), c.rects[i]) << c.name << " child " << i;
        }
        // Axis 0 is the width. The group reports what its children prefer, even when the panel is
        // too narrow for it.
        EXPECT_EQ(group.PreferredSize(0), c.preferred[0] + c.preferred[1]) << c.name;
        Engine::Destroy(panel);
        host.Step();
    }
}

TEST_F(LayoutTest, GridsFillRowsByTheirConstraint) {
    // Cells advance by 190 across and 110 down. Three need 3 * 180 + 2 * 10 = 560 and fit in 600,
    // while a fourth would need 750. A flexible grid therefore breaks after three and pays no heed
    // to the count of 2. The single row is 750 wide and centred, so it starts at (600 - 750) / 2 =
    // -75 and sticks out on both sides.
    const struct {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        TextAnchor alignment;
        std::vector<Rect> rects;
    } cases[] = {
        {"flexible: three fit",
         GridLayoutGroup::Constraint::Flexible,
         2,
         TextAnchor::UpperLeft,
         {{0, 0, 180, 100}, {190, 0, 180, 100}, {380, 0, 180, 100}, {0, 110, 180, 100}}},
        {"two columns",
         GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         TextAnchor::UpperLeft,
         {{0, 0, 180, 100}, {190, 0, 180, 100}, {0, 110, 180, 100}, {190, 110, 180, 100}}},
        {"one row, centred, wider than the panel",
         GridLayoutGroup::Constraint::FixedRowCount,
         1,
         TextAnchor::MiddleCenter,
         {{-75, 150, 180, 100}, {115, 150, 180, 100}, {305, 150, 180, 100}, {495, 150, 180, 100}}},
    };
    for (const auto& c : cases) {
        GameObject* panel = MakePanel({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
        auto& grid = panel->AddComponent<GridLayoutGroup>();
        grid.SetCellSize({180, 100});
        grid.SetSpacing({10, 10});
        grid.SetConstraint(c.constraint);
        grid.SetConstraintCount(c.count);
        grid.SetChildAlignment(c.alignment);
        host.Step();
        for (std::size_t i = 0; i < c.rects.size(); ++i) {
            EXPECT_EQ(Placed(panel, i), c.rects[i]) << c.name << " child " << i;
        }
        Engine::Destroy(panel);
        host.Step();
    }
}

TEST_F(LayoutTest, SlicedImagesKeepTheirBordersAndNativeSizeFollowsTheSprite) {
    auto texture = std::make_shared<Assets::Texture2D>(40, 40);
    // The last argument gives borders of 10 pixels on each side of the 40x40 sprite.
    auto sprite = Assets::Sprite::Create(texture, {0, 0, 40, 40}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    GameObject* object = MakeRect("Frame", canvasObject, {}, {200, 100});
    auto& image = object->AddComponent<Image>();
    image.SetSprite(sprite);
    // A simple image is one quad of two triangles. Slicing makes a 3x3 grid of quads, hence nine
    // times six vertices.
    EXPECT_EQ(image.Mesh().size(), 6u);
    image.SetType(Image::Type::Sliced);
    const auto& mesh = image.Mesh();
    ASSERT_EQ(mesh.size(), 9u * 6);
    // The bottom-left slice: 10x10 units mapped to the sprite's 10x10 pixel corner.
    EXPECT_EQ(mesh[4].position, Vector3(-100, -50, 0));
    EXPECT_EQ(mesh[1].position, Vector3(-90, -40, 0));
    // The border ends 10 pixels into a texture of 40, which is 0.25.
    EXPECT_EQ(mesh[1].uv0, Vector2(0.25f, 0.25f));
    image.SetNativeSize();
    EXPECT_EQ(object->GetRectTransform()->Size(), Vector2(40, 40));
}

TEST_F(LayoutTest, ScreenAndWorldPointsRoundTripThroughTheLetterbox) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // Centres the camera on the 1920x1080 reference screen, so that the world's origin falls on
    // its lower-left corner.
    cameraObject->GetTransform().SetPosition({960, 540, -10});
    auto& camera = cameraObject->AddComponent<Camera>();
    // The scale is the smaller of width / 1920 and height / 1080, and the rest becomes bars of
    // equal size. For 1280x960 that is 2/3, so the picture is 720 high and starts at (960 - 720) /
    // 2 = 120. For 1080x1920 it is 0.5625, with a height of 607.5 and a start at 656.25.
    const struct {
        int width, height;
        Vector2 referenceOrigin;  // where the reference screen's corner lands in pixels
        float scale;
    } screens[] = {
        {1920, 1080, {0, 0}, 1},
        {1280, 960, {0, 120}, 2.0f / 3},      // 4:3: bars above and below
        {2560, 1080, {320, 0}, 1},            // 21:9: bars at the sides
        {1080, 1920, {0, 656.25f}, 0.5625f},  // portrait
    };
    for (const auto& s : screens) {
        Screen::SetSize(s.width, s.height);
        const Vector3 corner = camera.WorldToScreenPoint({0, 0, 0});
        EXPECT_NEAR(corner.x, s.referenceOrigin.x, 1e-3) << s.width << "x" << s.height;
        EXPECT_NEAR(corner.y, s.referenceOrigin.y, 1e-3) << s.width << "x" << s.height;
        for (const Vector3 world : {Vector3(100, 200, 0), Vector3(1900, 10, 5)}) {
            // Roll and zoom both take part in the mapping, so the way back has to undo them
            // together. The depth must return exactly.
            for (const float roll : {0.0f, 30.0f}) {
                for (const float size : {540.0f, 270.0f}) {
                    cameraObject->GetTransform().SetEulerAngles({0, 0, roll});
                    camera.SetOrthographicSize(size);
                    const Vector3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world));
                    EXPECT_NEAR(back.x, world.x, 1e-2);
                    EXPECT_NEAR(back.y, world.y, 1e-2);
                    EXPECT_EQ(back.z, world.z);
                }
            }
        }
        // The camera is shared by all the screens, and the corner check of the next one expects no
        // roll and the full view.
        cameraObject->GetTransform().SetEulerAngles({0, 0, 0});
        camera.SetOrthographicSize(540);
        EXPECT_NEAR(Screen::ReferenceScale(), s.scale, 1e-6);
        // With nothing set, the safe area is the whole screen in pixels.
        EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height)));
    }
    Screen::SetSafeArea(Rect(0, 34, 1920, 1012));
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 34, 1920, 1012));
    // Screen is static and outlives this test, so the safe area set above is cleared and the
    // reference size restored for the tests that follow.
    Screen::SetSafeArea(std::nullopt);
    Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace Platform::UI::Testing
