/*
 * Walks a new player from home through the option menu to the exchange, buys two of one item and
 * checks the quantity, the completion text, the balance and the closing notice. The exchange's
 * answers are built in and arrive with a delay, so after a screen change the test waits for the
 * client to be idle before it reads anything. Exchanges and items are found by their displayed
 * names, through finders that look at the live buttons each time they are called.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Shown.h"
#include "ui/scene/exchange/kou001/SceneManager.h"
#include "ui/scene/exchange/kou001/ui/CompleteDialog.h"
#include "ui/scene/exchange/kou001/ui/ExchangeButton.h"
#include "ui/scene/exchange/kou001/ui/ExchangeDialog.h"
#include "ui/scene/exchange/kou001/ui/ExchangeItemButton.h"
#include "ui/scene/exchange/kou001/ui/ExchangeMenuPanel.h"
#include "ui/scene/exchange/kou001/ui/ItemExchangePanel.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
namespace ExchangeUi = UI::Scene::Exchange::KOU001::UI;
using ExchangeScene = UI::Scene::Exchange::KOU001::SceneManager;

// Null until the exchange scene's manager exists, so the first wait after the scene change tests
// for that before reading its parts. Later uses dereference it directly.
const ExchangeScene* ExchangeScreen() {
    return GameObject::FindObjectOfType<ExchangeScene>();
}

// Waits for the client to be idle. Without it, a lookup made once right after a screen change
// could run before the delayed answer has filled the buttons.
bool ExchangeSettled(ClientWorld& world) {
    return world.Until(ClientWorld::Idle);
}

// Makes a finder that compares the full displayed text and skips inactive buttons. The name is
// copied into the closure, so it outlives the argument, and the search runs on each call, so
// buttons created later are found too. The result is the "Button" child, the part that takes the
// tap.
ClientWorld::Finder ExchangeNamed(std::string name) {
    return [name]() -> const GameObject* {
        for (const auto* button : GameObject::FindObjectsOfType<ExchangeUi::ExchangeButton>()) {
            if (button->GetGameObject().ActiveInHierarchy() && Read(button->GetParts().text) == name)
                return button->GetGameObject().Find("Button");
        }
        return nullptr;
    };
}

// The counterpart for item rows, matched by the row's name text.
ClientWorld::Finder RowNamed(std::string name) {
    return [name]() -> const GameObject* {
        for (const auto* row : GameObject::FindObjectsOfType<ExchangeUi::ExchangeItemButton>()) {
            if (row->GetGameObject().ActiveInHierarchy() && Read(row->GetParts().nameText) == name)
                return row->GetGameObject().Find("Button");
        }
        return nullptr;
    };
}

TEST(ExchangeWalkTest, TheOptionMenusExchangeEntryOpensTheMenuAndAnItemIsExchangedOnce) {
    ClientWorld world;
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    ASSERT_TRUE(world.ThroughTheOptionMenu("ExchangeButton")) << world.Logged();
    ASSERT_TRUE(world.UntilScene("KOU001")) << world.Logged();
    // The built-in exchange answers each request after a second.
    ASSERT_TRUE(world.Until([] {
        return ExchangeScreen() != nullptr &&
               ExchangeScreen()->GetParts().exchangeMenuPanel->GetGameObject().ActiveInHierarchy();
    })) << world.Logged();
    ASSERT_TRUE(ExchangeSettled(world));
    EXPECT_EQ(ExchangeScreen()->CurrentState(), ExchangeScene::State::Menu);
    // The built-in exchanges, one button each.
    for (const char* name :
         {"アイテム交換所", "イベントその１交換所", "イベント名が少し長いタイプの交換所"}) {
        // The finder is called directly here, once and without waiting, which is why the menu has
        // to have settled first.
        EXPECT_NE(ExchangeNamed(name)(), nullptr) << name;
    }
    EXPECT_FALSE(
        Read(ExchangeScreen()->GetParts().exchangeMenuPanel->GetMenuParts().characterSpeechText).empty());

    ASSERT_TRUE(world.TapWhenShown(ExchangeNamed("アイテム交換所")));
    ASSERT_TRUE(world.Until([] {
        return ExchangeScreen()->CurrentState() == ExchangeScene::State::ItemExchange;
    })) << world.Logged();
    ASSERT_TRUE(ExchangeSettled(world));
    const auto* items = ExchangeScreen()->GetParts().itemExchangePanel;
    // The balance before the purchase, kept as a number because Point() is read again from the
    // same panel afterwards.
    const std::int32_t before = items->Point();
    ASSERT_GE(before, 100) << "the built-in balance buys the second item";

    // The second item (100 fight stars), two of them.
    ASSERT_TRUE(world.TapWhenShown(RowNamed("交換所アイテムその２"))) << world.Logged();
    ExchangeUi::ExchangeDialog* dialog = ExchangeScreen()->GetParts().exchangeDialog;
    ASSERT_TRUE(world.Until([dialog] { return dialog->GetGameObject().ActiveInHierarchy(); }))
        << world.Logged();
    world.Host().Step(20);
    // Two taps on plus bring the quantity to 2, with five steps after each so that the taps are
    // handled one by one.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(
            world.TapWhenShown([dialog] { return &dialog->GetExchangeParts().plusButton->GetGameObject(); }));
        world.Host().Step(5);
    }
    EXPECT_EQ(dialog->ExchangeQuantity(), 2);
    ASSERT_TRUE(
        world.TapWhenShown([dialog] { return &dialog->GetButtonParts().rightButton->GetGameObject(); }));
    ExchangeUi::CompleteDialog* complete = ExchangeScreen()->GetParts().completeDialog;
    ASSERT_TRUE(world.Until([complete] { return complete->GetGameObject().ActiveInHierarchy(); }))
        << world.Logged();
    EXPECT_EQ(Read(complete->GetCompleteParts().itemNameText), "交換所アイテムその２ ×2");
    // Two items at 100 fight stars each cost 200, so a balance of 1000 would have to read 800. The
    // panel has to show it while the completion dialog is still open.
    EXPECT_EQ(items->Point(), before - 200) << "the balance follows the exchange";
    world.Host().Step(20);
    ASSERT_TRUE(
        world.TapWhenShown([complete] { return &complete->GetButtonParts().button->GetGameObject(); }));
    // The built-in exchange always answers with the present-box caution, once the completion has closed.
    ASSERT_TRUE(world.Until([] {
        // Several dialogs of this type may exist, so all are searched for an active one whose
        // message contains the phrase. The message is tested for null before it is read.
        for (const auto* notice :
             GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::SingleButtonDialog>()) {
            if (notice->GetGameObject().ActiveInHierarchy() && notice->DialogParts().message &&
                Read(notice->DialogParts().message).find("プレゼントボックスに送付") != std::string::npos)
                return true;
        }
        return false;
    })) << world.Logged();
    // The exchange leaves the player on the item list and does not fall back to the menu.
    EXPECT_EQ(ExchangeScreen()->CurrentState(), ExchangeScene::State::ItemExchange);
}

}  // namespace
}  // namespace VRDA::EndToEnd
