#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/BuiltHidden.h"
#include "ui/layout/fighter/FighterLayouts.h"
#include "ui/scene/fighter/fig001/ui/FighterProfileDialog.h"
#include "ui/scene/fighter/fig001/ui/FighterProfileRootObjectSetting.h"

namespace VRDA::UI::Layout::Fighter {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

using Setting = Scene::Fighter::FIG001::UI::FighterProfileRootObjectSetting;

struct Edges {
    float left, top, bottom;
};
Edges EdgesOf(const GameObject& object) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    return {corners[0].x, corners[2].y, corners[0].y};
}

// The profile's rows read as one table: every value starts at the same edge, the rows that grow
// with their text as well as the fixed ones, and a caption stands beside its value's first line
// however many lines the value takes.
TEST(FighterProfileLayoutTest, EveryValueStartsAtOneEdgeAndEachCaptionBesideItsFirstLine) {
    ShellWorld world;
    GameObject* screen = BuiltHidden(world, FIGHTER_SCENE);
    ASSERT_NE(screen, nullptr);
    GameObject* content = screen->Find("FighterProfileDialog/Window/Scroll/Content");
    ASSERT_NE(content, nullptr);
    for (auto* growing : content->GetComponentsInChildren<Setting>(true)) {
        growing->Init("一行目\n二行目\n三行目");
    }
    const float edge = EdgesOf(*content->Find("名前/Value")).left;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        const GameObject& row = *content->GetChild(i);
        SCOPED_TRACE(row.Name());
        const Edges value = EdgesOf(*row.Find("Value"));
        const Edges caption = EdgesOf(*row.Find("Caption"));
        EXPECT_NEAR(value.left, edge, 0.5f);
        EXPECT_NEAR(caption.top, value.top, 0.5f) << "the caption stands off its value's first line";
        EXPECT_NEAR(caption.top - caption.bottom, Setting::BASE_HEIGHT, 0.5f)
            << "the caption is not one line";
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout::Fighter
