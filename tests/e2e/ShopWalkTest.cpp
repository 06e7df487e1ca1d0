/*
 * Walks a new player through the shop screen in a running client and checks each purchase against
 * the sample server's own record. Crystals are first written straight into the server's store,
 * then spent by taps in the dialogs, and the stored player is read again to compare with what the
 * client shows. The steps build on each other: the snapshot taken after the capacity purchase is
 * the baseline for the crystal shop, whose refused product must leave the balance alone. Most taps
 * follow a wait for their dialog, since the screens open over several steps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Shown.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/shop/SceneManager.h"
#include "ui/scene/shop/ui/CardCapacityDialog.h"
#include "ui/scene/shop/ui/DiffConfirmationDialog.h"
#include "ui/scene/shop/ui/ShopUIPanel.h"
#include "ui/shell/project/AgeVerificationDialog.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/ShopDialog.h"
#include "ui/shell/scene/common/shop/ProductListItem.h"

namespace VRDA::EndToEnd {
namespace {

namespace ShopUi = UI::Scene::Shop::UI;
using DevTools::SampleServer::Player;
using DevTools::SampleServer::PlayerStore;
using Platform::Engine::GameObject;

// The one player the walk made, as the server keeps it.
Player Stored(ClientWorld& world) {
    return world.Server().WithState([](PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        // A single step lands on the first row, so this needs a player already made; the result is
        // a copy, which later changes on the server don't touch.
        rows.Step();
        return *store.Find(rows.GetText(0));
    });
}

TEST(ShopWalkTest, TwoCardCapacityUnitsBoughtThenTheCrystalShopAsksTheAgeAndBackLeadsHome) {
    ClientWorld world;
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    world.Server().WithState([](PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        while (rows.Step()) {
            auto player = store.Find(rows.GetText(0));
            // With no paid crystals, the price can only come out of the free balance, which is the
            // one compared after the purchase.
            player->freeCrystal = 5000;
            player->paidCrystal = 0;
            store.Update(*player);
        }
    });
    // Taken after the crystals are granted, so the differences found later come from the purchase
    // and not from the grant.
    const Player before = Stored(world);

    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    ASSERT_TRUE(world.ThroughTheOptionMenu("ShopButton")) << world.Logged();
    ASSERT_TRUE(world.UntilScene("SHO001")) << world.Logged();
    ASSERT_TRUE(
        world.TapWhenShown(ClientWorld::Below<ShopUi::ShopUIPanel>("CenterRoot/CardFrameShopButton")));
    ASSERT_TRUE(world.Until([] { return Shown<ShopUi::CardCapacityDialog>() != nullptr; })) << world.Logged();
    world.Host().Step(30);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<ShopUi::CardCapacityDialog>("Window/PlusButton")));
        world.Host().Step(5);
    }
    // Two taps give 2 only if the count opens at 0 and each tap adds one; a wrong count stops the
    // walk before anything is bought.
    ASSERT_EQ(Shown<ShopUi::CardCapacityDialog>()->GetPurchaseQuantity(), 2);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<ShopUi::CardCapacityDialog>("Window/RightButton")));
    ASSERT_TRUE(world.Until([] { return Shown<UI::Project::CrystalConsumConfirmDialog>() != nullptr; }));
    world.Host().Step(30);
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Project::CrystalConsumConfirmDialog>("Window/RightButton")));
    ASSERT_TRUE(world.Until([] { return Shown<ShopUi::DiffConfirmationDialog>() != nullptr; }))
        << world.Logged();
    // Both units travel in one request: a count of 2 here would mean one call per unit.
    EXPECT_EQ(world.Server().Log().Count("/shop/cardCapacity/extend"), 1u);

    // The server's new capacity and crystals, as the dialog and the player manager show them.
    const Player after = Stored(world);
    EXPECT_GT(after.cardCapacity, before.cardCapacity);
    EXPECT_LT(after.freeCrystal, before.freeCrystal);
    const auto* diff = Shown<ShopUi::DiffConfirmationDialog>();
    EXPECT_EQ(Read(diff->DiffParts().beforeText), std::to_string(before.cardCapacity) + "枚");
    EXPECT_EQ(Read(diff->DiffParts().afterText), std::to_string(after.cardCapacity) + "枚");
    // The client's total covers both balances, so it is compared with the server's free and paid
    // crystals added together.
    EXPECT_EQ(UI::Project::SceneRoot::I()->Player()->TotalCrystal(), after.freeCrystal + after.paidCrystal);
    world.Host().Step(30);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<ShopUi::DiffConfirmationDialog>("Window/Button")));
    ASSERT_TRUE(world.Until([] { return Shown<ShopUi::DiffConfirmationDialog>() == nullptr; }));

    // The crystal shop: the age first, then a product, which the desktop cannot buy.
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<ShopUi::ShopUIPanel>("CenterRoot/CrystalShopButton")));
    ASSERT_TRUE(world.Until([] { return Shown<UI::Project::AgeVerificationDialog>() != nullptr; }))
        << world.Logged();
    world.Host().Step(30);
    ASSERT_TRUE(
        world.TapWhenShown(ClientWorld::Below<UI::Project::AgeVerificationDialog>("Window/RightButton")));
    ASSERT_TRUE(world.Until([] { return Shown<UI::Project::ShopDialog>() != nullptr; })) << world.Logged();
    // The walk confirms the age dialog as it opened, entering nothing; a nonzero value shows that
    // a birth month reached the server.
    EXPECT_NE(Stored(world).birthYearMonth, 0);
    ASSERT_TRUE(world.Until([] { return Shown<UI::Scene::Common::Shop::ProductListItem>() != nullptr; }));
    world.Host().Step(30);
    ASSERT_TRUE(world.TapWhenShown([]() -> const GameObject* {
        auto* product = Shown<UI::Scene::Common::Shop::ProductListItem>();
        return product ? &product->GetParts().button->GetGameObject() : nullptr;
    }));
    // The store's refusal in a notice of its own, over the shop.
    const auto notice = []() -> UI::Scene::Common::Dialog::SingleButtonDialog* {
        for (auto* dialog : GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::SingleButtonDialog>()) {
            // An open shop dialog can turn up in this search too; without the cast it would pass
            // for the notice, and the wait below would end before any refusal appeared.
            if (dialog->GetGameObject().ActiveInHierarchy() &&
                dynamic_cast<UI::Project::ShopDialog*>(dialog) == nullptr) {
                return dialog;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(world.Until([&notice] { return notice() != nullptr; })) << world.Logged();
    world.Host().Step(20);
    EXPECT_FALSE(Read(notice()->DialogParts().message).empty());
    world.Host().Tap(*notice()->GetGameObject().Find("Window/Button"));
    ASSERT_TRUE(world.Until([&notice] { return notice() == nullptr; }, 300));
    // The refusal comes before the server is asked to sell anything. The balance is held against
    // the second snapshot, because the first still includes the crystals spent on capacity.
    EXPECT_EQ(world.Server().Log().Count("/shop/product/buy"), 0u);
    EXPECT_EQ(Stored(world).freeCrystal, after.freeCrystal);
    // Closed only if it still shows, then given time to go before the back button is tapped.
    if (auto* shop = Shown<UI::Project::ShopDialog>()) {
        shop->Close();
    }
    world.Host().Step(60);

    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<UI::Scene::Common::HeaderFooterController>(
        "Navigation/Root/Bar/ButtonPart/BackButton")));
    ASSERT_TRUE(world.UntilScene("MYP001")) << "stopped at " << world.Scene();
}

}  // namespace
}  // namespace VRDA::EndToEnd
