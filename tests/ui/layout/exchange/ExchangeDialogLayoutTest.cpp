#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/BuiltHidden.h"
#include "tests/ui/layout/WorldExtent.h"
#include "ui/layout/exchange/ExchangeLayouts.h"

namespace VRDA::UI::Layout::Exchange {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

// Each row of the quantity dialog reads "caption, before, arrow, after": the value after stands
// right of its arrow and on its line, the chosen count as the balance left.
TEST(ExchangeDialogLayoutTest, EachValueAfterStandsRightOfItsArrowOnItsRow) {
    ShellWorld world;
    GameObject* dialog = BuiltHidden(world, EXCHANGE_DIALOG);
    ASSERT_NE(dialog, nullptr);
    const auto extent = [dialog](const std::string& name) {
        const GameObject* object = dialog->Find("Window/" + name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? ExtentOf(*object) : Extent{};
    };
    const struct {
        const char* before;
        const char* arrow;
        const char* after;
    } rows[] = {{"HavePointBefore", "Arrow", "HavePointAfter"},
                {"ExchangeQuantityBefore", "QuantityArrow", "ExchangeQuantityAfter"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.after);
        const Extent before = extent(row.before);
        const Extent arrow = extent(row.arrow);
        const Extent after = extent(row.after);
        EXPECT_LE(before.right, arrow.left + 0.5f);
        EXPECT_LE(arrow.right, after.left + 0.5f);
        const float line = (arrow.bottom + arrow.top) / 2;
        EXPECT_GT(line, after.bottom);
        EXPECT_LT(line, after.top);
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout::Exchange
