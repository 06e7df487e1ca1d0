#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/BuiltHidden.h"
#include "ui/layout/card/CardScreenLayouts.h"

namespace VRDA::UI::Layout::Card {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

// The enhancement reads as one table: its captions start at one edge, and the values after the
// level-up (the price among them) end at another.
TEST(CardEnhanceLayoutTest, TheCaptionsStartAndTheValuesAfterTheLevelUpEndAtOneEdge) {
    ShellWorld world;
    GameObject* dialog = BuiltHidden(world, CARD_ENHANCE_DIALOG);
    ASSERT_NE(dialog, nullptr);
    const auto edges = [dialog](const std::string& name) {
        const GameObject* object = dialog->Find("Window/" + name);
        EXPECT_NE(object, nullptr) << name;
        Platform::Engine::Vector3 corners[4];
        object->GetRectTransform()->GetWorldCorners(corners);
        return std::pair{corners[0].x, corners[2].x};
    };
    const float captions = edges("EffectCaption").first;
    const float values = edges("EffectAfter").second;
    for (const char* row : {"Level", "Required", "Have"}) {
        SCOPED_TRACE(row);
        EXPECT_NEAR(edges(std::string(row) + "Caption").first, captions, 0.5f);
        const std::string value = std::string(row) == "Required" ? "Required" : std::string(row) + "After";
        EXPECT_NEAR(edges(value).second, values, 0.5f);
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout::Card
