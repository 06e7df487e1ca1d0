#include <gtest/gtest.h>

#include <string>

#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/BuiltHidden.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/scene/common/shop/ProductListItem.h"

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

// A tap anywhere on a product's row buys it: on its picture, its texts and its note as on its face.
TEST(ProductRowLayoutTest, ATapOnEveryPartOfTheRowBuysTheProduct) {
    ShellWorld world;
    GameObject* screen = GameObject::CreateUI("Screen", world.Root().OverlayCanvas()->OverlayDialogRoot());
    MakeRect(*screen);
    GameObject* row = Platform::Engine::Templates::Instantiate(PRODUCT_LIST_ITEM, screen);
    int bought = 0;
    row->GetComponent<Scene::Common::Shop::ProductListItem>()->RegisterClickButtonCallback([&bought] {
        ++bought;
        return Platform::Tasks::CompletedTask();
    });
    row->Find("Balloon/BalloonText")->GetComponent<Platform::UI::Text>()->SetText("おまけ200個つき");
    world.Host().Step();
    for (const char* part : {"ItemImage", "Quantity", "Price", "Balloon", "Bg"}) {
        SCOPED_TRACE(part);
        const int before = bought;
        world.Host().Tap(*row->Find(part));
        EXPECT_EQ(bought, before + 1);
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout::Shop
