/*
 * Uses one TP item on the item screen and checks the result in three places: the request the
 * server logged, the before and after figures in the result dialog, and the count on the reloaded
 * list. The gauge is set on the server before the screen is opened, so that the item's points fit
 * in. Request counts are taken just before the taps that should raise them, which keeps earlier
 * traffic out of the comparison. HeldOnTheList reads the panel's data, while RowOf finds the row
 * that displays it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/scene/item/ite001/SceneManager.h"
#include "ui/scene/item/ite001/ui/ConsumeItemDetailDialog.h"
#include "ui/scene/item/ite001/ui/ItemButton.h"
#include "ui/scene/item/ite001/ui/ItemListPanel.h"
#include "ui/scene/shop/ui/DiffConfirmationDialog.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

namespace Items = UI::Scene::Item::ITE001;
using Platform::Engine::GameObject;

// The daily bonus grants it.
constexpr std::int32_t TP_ITEM = 1001;

// Null until the item scene has its manager, so the first wait in the test checks it before
// calling RowOf, which uses it unchecked.
Items::SceneManager* Screen() {
    return GameObject::FindObjectOfType<Items::SceneManager>();
}

// Answers 0 for an item that is not in the selected tab, so a used-up item and one listed with
// none left look the same.
std::int32_t HeldOnTheList(std::int32_t itemId) {
    for (const auto& item : Screen()->GetParts().itemListPanel->SelectedTabItems()) {
        if (item->ID() == itemId) {
            return item->Quantity();
        }
    }
    return 0;
}

// The row of the list that shows the item now.
const GameObject* RowOf(std::int32_t itemId) {
    const auto& items = Screen()->GetParts().itemListPanel->SelectedTabItems();
    std::string name;
    for (const auto& item : items) {
        name = item->ID() == itemId ? item->Name() : name;
    }
    // The scroll reuses a pool of rows, so a row's place says nothing about its item; the row is
    // recognised by the name it shows now, and inactive ones are skipped.
    for (auto* rect : Screen()->GetParts().itemListPanel->GetParts().scroll->PooledItems()) {
        const auto* row = rect->GetGameObject().GetComponent<Items::UI::ItemButton>();
        if (rect->GetGameObject().ActiveInHierarchy() && Read(row->GetParts().nameText) == name) {
            return &row->GetParts().button->GetGameObject();
        }
    }
    // Also reached when the item is in the list but no active row shows it.
    return nullptr;
}

TEST(ItemWalkTest, ATpItemUsedOnTheItemScreenShowsTheServersGaugeAndTheListHoldsOneFewer) {
    ClientWorld world;
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    // The TP gauge ten hours short of full: the item's points all go into the gauge, none above it.
    const std::int64_t fullAt = world.Server().Clock().NowMilliseconds() + 10 * 3600 * 1000;
    // Ten hours are 36,000,000 milliseconds. Clearing the overflow as well keeps points above the
    // gauge from blurring the difference checked later.
    world.UpdateEveryPlayer([fullAt](DevTools::SampleServer::Player& player) {
        player.tpFullAt = fullAt;
        player.tpOverflow = 0;
    });

    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    ASSERT_TRUE(world.ThroughTheOptionMenu("ItemButton")) << world.Logged();
    ASSERT_TRUE(world.UntilScene("ITE001")) << world.Logged();
    ASSERT_TRUE(world.Until([] { return Screen() != nullptr && RowOf(TP_ITEM) != nullptr; }))
        << "no TP item listed" << world.Logged();
    world.Host().Step(30);
    const std::int32_t held = HeldOnTheList(TP_ITEM);
    ASSERT_GT(held, 0);

    ASSERT_TRUE(world.TapWhenShown([] { return RowOf(TP_ITEM); }));
    // An open dialog is not enough: its use button must also accept a tap before the walk goes on.
    ASSERT_TRUE(world.Until([] {
        const auto* dialog = Screen()->GetParts().consumeItemDetailDialog;
        return dialog->GetGameObject().ActiveInHierarchy() &&
               dialog->GetConsumeParts().rightButton->Interactable();
    })) << "the use button stayed off";
    world.Host().Step(20);
    const std::size_t uses = world.Server().Log().Count("/item/use/recovery");
    ASSERT_TRUE(world.TapWhenShown([] {
        return &Screen()->GetParts().consumeItemDetailDialog->GetConsumeParts().rightButton->GetGameObject();
    }));
    ASSERT_TRUE(world.Until([] {
        const auto* result = GameObject::FindObjectOfType<UI::Scene::Shop::UI::DiffConfirmationDialog>();
        return result != nullptr && result->GetGameObject().ActiveInHierarchy();
    })) << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/item/use/recovery"), uses + 1);
    const auto* result = GameObject::FindObjectOfType<UI::Scene::Shop::UI::DiffConfirmationDialog>();
    // stoi throws when a label does not begin with a number, so an unfilled label fails the test
    // here.
    const int before = std::stoi(Read(result->DiffParts().beforeText));
    const int after = std::stoi(Read(result->DiffParts().afterText));
    // The master's 50 points of the drink, all below the gauge's top.
    EXPECT_EQ(after - before, 50);
    EXPECT_EQ(Read(result->DialogParts().message), "TPを回復しました。");

    world.Host().Step(20);
    // Counted before the dialog is closed, because the list request being waited for comes after
    // that tap.
    const std::size_t lists = world.Server().Log().Count("/item/list/1");
    ASSERT_TRUE(
        world.TapWhenShown(ClientWorld::Below<UI::Scene::Shop::UI::DiffConfirmationDialog>("Window/Button")));
    ASSERT_TRUE(world.Until([&] { return world.Server().Log().Count("/item/list/1") > lists; }));
    // The request is logged before the client has the new list, so the data is waited for
    // separately. With 3 held it must come to 2; with 1 held the item may vanish, which counts as
    // 0.
    ASSERT_TRUE(world.Until(
        [&] { return HeldOnTheList(TP_ITEM) == held - 1 || (held == 1 && RowOf(TP_ITEM) == nullptr); }));
    world.Host().Step(10);
    // With only one held, no row may be left to look at, and RowOf could answer null.
    if (held > 1) {
        // RowOf returns the button's object, so the row that carries the icon is found by going up
        // through its parents.
        const auto* row = RowOf(TP_ITEM)->GetComponentInParent<Items::UI::ItemButton>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Read(row->GetParts().icon->GetParts().quantity), std::to_string(held - 1));
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
