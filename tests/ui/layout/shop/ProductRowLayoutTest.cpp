#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/BuiltHidden.h"
#include "ui/layout/shop/ShopLayouts.h"

namespace VRDA::UI::Layout::Shop {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

// A product's note is written on two lines (the starter pack's says who may buy it and for whom it
// is meant): the balloon holds both, and a one-line note too, and lets the row take its taps.
TEST(ProductRowLayoutTest, TheBalloonHoldsEveryLineOfTheProductsNote) {
    ShellWorld world;
    GameObject* row = BuiltHidden(world, PRODUCT_LIST_ITEM);
    ASSERT_NE(row, nullptr);
    GameObject* balloon = row->Find("Balloon/BalloonText");
    ASSERT_NE(balloon, nullptr);
    auto* text = balloon->GetComponent<Platform::UI::Text>();
    const Platform::Engine::Rect box = balloon->GetRectTransform()->GetRect();
    for (const std::string note : {"おひとり様1回限り！\nはじめての方におすすめ", "おまけ200個つき"}) {
        SCOPED_TRACE(note);
        text->SetText(note);
        const auto lines = text->Layout(box.width, text->FontSize());
        EXPECT_EQ(lines.size(), note.find('\n') == std::string::npos ? 1u : 2u) << "a line wrapped";
        EXPECT_LE(text->StackHeight(lines), box.height + 0.5f) << "a line is cut";
    }
    // It lies over the row, whose every part buys the product when tapped.
    for (const auto* part : row->Find("Balloon")->GetComponentsInChildren<Platform::UI::Graphic>(true)) {
        EXPECT_FALSE(part->RaycastTarget()) << part->GetGameObject().Name() << " takes the row's taps";
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout::Shop
