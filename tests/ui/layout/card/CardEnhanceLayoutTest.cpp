#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/BuiltHidden.h"
#include "ui/layout/card/CardScreenLayouts.h"

namespace VRDA::UI::Layout::Card {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

// The enhancement and the limit break each read as one table: the captions start at one edge, and
// the values after the change (the price or the materials needed among them) end at another.
TEST(CardEnhanceLayoutTest, TheCaptionsStartAndTheValuesAfterTheChangeEndAtOneEdge) {
    struct Case {
        const char* dialog;
        std::vector<std::string> rows;  // the first row sets the edges
    };
    for (const Case& c : {Case{CARD_ENHANCE_DIALOG, {"Effect", "Level", "Required", "Have"}},
                          Case{CARD_LIMIT_BREAK_DIALOG, {"MaxLevel", "Required", "Have"}}}) {
        SCOPED_TRACE(c.dialog);
        ShellWorld world;
        GameObject* dialog = BuiltHidden(world, c.dialog);
        ASSERT_NE(dialog, nullptr);
        const auto edges = [dialog](const std::string& name) {
            const GameObject* object = dialog->Find("Window/" + name);
            EXPECT_NE(object, nullptr) << name;
            if (object == nullptr) {
                return std::pair{0.0f, 0.0f};
            }
            Platform::Engine::Vector3 corners[4];
            object->GetRectTransform()->GetWorldCorners(corners);
            return std::pair{corners[0].x, corners[2].x};
        };
        const auto value = [](const std::string& row) { return row == "Required" ? row : row + "After"; };
        const float captions = edges(c.rows.front() + "Caption").first;
        const float values = edges(value(c.rows.front())).second;
        for (const std::string& row : c.rows) {
            SCOPED_TRACE(row);
            EXPECT_NEAR(edges(row + "Caption").first, captions, 0.5f);
            EXPECT_NEAR(edges(value(row)).second, values, 0.5f);
        }
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout::Card
