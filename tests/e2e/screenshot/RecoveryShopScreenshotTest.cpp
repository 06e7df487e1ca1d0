/*
 * Plays one purchase that the store refuses, from the fight list through the recoveries to the
 * shop screen, and checks that nothing of the earlier dialogs is left over the shop. The walk's
 * own server is altered directly, to fix its clock and empty the player's means, and the rest is
 * done by clicks. Dialogs are found under two overlay roots, one for ordinary dialogs and one for
 * errors, and clicks go to the newest open dialog of a root. The last steps store what they see in
 * local variables, which are checked with the final picture once Run() has returned.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Recoveries.h"
#include "tests/e2e/Shown.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/scene/battle/bat001/SceneManager.h"
#include "ui/scene/battle/bat001/ui/FightListUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightPanel.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/shop/ui/ShopUIPanel.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/AgeVerificationDialog.h"
#include "ui/shell/project/ItemUseManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/ItemGroup.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/ItemListDialog.h"
#include "ui/shell/scene/common/shop/ProductListItem.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Shots::Box;
using Shots::BoxOf;
namespace FightListUi = UI::Scene::Battle::BAT001::UI;
using Recoveries::MONDAY_NOON;
using Recoveries::NewestOpenDialogOn;
using Recoveries::OnTheNewestDialog;

// Null unless the scene is shown. The steps below use the result unchecked, so they belong after
// the visit to BAT001.
const UI::Scene::Battle::BAT001::SceneManager* FightList() {
    return Shown<UI::Scene::Battle::BAT001::SceneManager>();
}

// Asked of the scene root at each call and not kept, so no step holds an overlay from an earlier
// moment.
const UI::Common::OverlayCanvas& Overlay() {
    return *UI::Project::SceneRoot::I()->OverlayCanvas();
}

// Also handed to OnTheNewestDialog as a function, not as its result, so the root is looked up when
// the click is due and not while the chain is built.
const GameObject* DialogRoot() {
    return Overlay().OverlayDialogRoot();
}

// A root apart from the ordinary dialogs' one: the refusal is awaited and closed here, and it does
// not enter the count taken over the shop.
const GameObject* ErrorRoot() {
    return Overlay().ErrorDialogRoot();
}

using RecoveryShopScreenshotTest = Shots::DisplayTest;

// FP empty and fewer crystals than a point costs: the fight's start opens the recoveries, their
// crystals offer the shop, and the store's refusal moves the game to the shop screen, which shows
// nothing of the fight list's dialogs.
TEST_F(RecoveryShopScreenshotTest, ARefusedPurchaseFromTheFightsRecoveriesLeavesTheShopScreenClear) {
    using List = UI::Scene::Common::Dialog::ItemListDialog;
    // Both notes start at values that fail the checks, so they can pass only if the noting step
    // has really run.
    bool listOverTheShop = true;
    int dialogsOverTheShop = -1;
    Box shopGround;
    WindowWalk walk;
    // Fixed before the walk begins, so the result does not depend on the day or hour at which the
    // test runs.
    walk.Server().Clock().Fix(MONDAY_NOON);
    DevTools::SampleServer::SampleServer* server = &walk.Server();
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("FP spent and crystals short",
              [server] {
                  // Done once the login scene has started and before BAT001 is visited, so the
                  // fight list is entered with the spent values. Updating every player saves
                  // looking up the id of the one the walk plays.
                  Recoveries::UpdateEveryPlayer(*server, [](DevTools::SampleServer::Player& player) {
                      Recoveries::EmptyTheFpGauge(player);
                      // Both kinds are set, since either could pay: 10 free and 0 paid leave 10 in
                      // all, less than a point costs.
                      player.freeCrystal = 10;
                      player.paidCrystal = 0;
                  });
                  return true;
              })
        .Visit("BAT001")
        .Click("the first fight",
               []() -> const GameObject* {
                   const GameObject* fights =
                       FightList()->GetSceneParts().fightListUIPanel->GetListParts().fightPanelTransform;
                   // The list can still be without its panels when the scene is up. Null says
                   // there is nothing to click yet, and GetChild(0) is reached only when a child
                   // exists.
                   if (fights->ChildCount() == 0)
                       return nullptr;
                   const auto* panel = fights->GetChild(0)->GetComponent<FightListUi::FightPanel>();
                   return &panel->GetFightPanelButton()->GetGameObject();
               })
        .Then("the organisation panel up",
              [] {
                  // The click on a fight is answered by this panel. The start button lies on it,
                  // so the walk waits for the panel to be active before it looks for the button.
                  return FightList()
                      ->GetSceneParts()
                      .fightOrganizationUIPanel->GetGameObject()
                      .ActiveInHierarchy();
              })
        .UntilSettled()
        .Click("ファイト開始",
               [] {
                   const auto* start = FightList()
                                           ->GetSceneParts()
                                           .fightOrganizationUIPanel->GetOrganizationParts()
                                           .fightStartButton;
                   return &start->GetParts().button->GetGameObject();
               })
        .Click("the crystals' use",
               []() -> const GameObject* {
                   const List* list = UI::Project::SceneRoot::I()->Item()->ItemListDialog();
                   // It is not enough that the list exists: it must be the newest open dialog, or
                   // the click could land on something lying over it.
                   if (list == nullptr || NewestOpenDialogOn(DialogRoot()) != &list->GetGameObject())
                       return nullptr;
                   // Crystals are not an item, so their row is the one that carries NO_ITEM_ID.
                   // Null rows are skipped, and if no row matches the finder gives null.
                   for (const auto* row : list->Rows())
                       if (row != nullptr && row->GetItemId() == UI::Scene::Common::ItemGroup::NO_ITEM_ID)
                           return &row->GetParts().button->GetGameObject();
                   return nullptr;
               })
        .Then("the shop offered",
              [] {
                  // Other dialogs can be the newest for a while, so both the type and the text are
                  // tested. GetComponent gives null for a dialog of another kind, which counts as
                  // "not yet".
                  const GameObject* newest = NewestOpenDialogOn(DialogRoot());
                  const auto* question =
                      newest == nullptr
                          ? nullptr
                          : newest->GetComponent<UI::Scene::Common::Dialog::DoubleButtonDialog>();
                  // The comparison is exact, line break included, so another two-button question
                  // is not answered with yes by mistake.
                  return question != nullptr &&
                         Read(question->DialogParts().message) == "クリスタルが足りません。\n購入しますか？";
              })
        .Click("はい", OnTheNewestDialog(DialogRoot, "Window/RightButton"))
        .Click("the age registered", OnTheNewestDialog(DialogRoot, "Window/RightButton"))
        .Click("a product",
               []() -> const GameObject* {
                   // Whichever product is found shown will do, as the test needs a refusal and not
                   // a certain product. Null holds the click back until the products are listed.
                   const auto* product = Shown<UI::Scene::Common::Shop::ProductListItem>();
                   return product == nullptr ? nullptr : &product->GetParts().button->GetGameObject();
               })
        .Then("the refusal up", [] { return NewestOpenDialogOn(ErrorRoot()) != nullptr; })
        .UntilSettled()
        .Shoot("refused-purchase-over-the-recoveries")
        .Click("ＯＫ", OnTheNewestDialog(ErrorRoot, "Window/Button"))
        .UntilStarted("SHO001")
        .UntilSettled()
        .Then("what stands over the shop noted",
              [&] {
                  listOverTheShop = Shown<List>() != nullptr;
                  // Set from -1 to 0 here, so that the count starts clean and 0 means "looked and
                  // found none".
                  dialogsOverTheShop = 0;
                  // Only active children count, since a closed dialog may stay below the root as
                  // an inactive object.
                  for (std::size_t child = 0; child < DialogRoot()->ChildCount(); ++child)
                      dialogsOverTheShop += DialogRoot()->GetChild(child)->ActiveInHierarchy() ? 1 : 0;
                  // The screen's ground below its two buttons.
                  const Box button = BoxOf(*Shown<UI::Scene::Shop::UI::ShopUIPanel>()->GetGameObject().Find(
                      "CenterRoot/CrystalShopButton"));
                  // Left, top, width and height, with a margin of 10 below the button and 10 above
                  // the window's lower edge at 1080. A button ending at 800 gives a top of 810 and
                  // a height of 260, which ends at 1070.
                  shopGround = {0, button.Bottom() + 10, 1920, 1070 - button.Bottom() - 10};
                  return true;
              })
        .Shoot("shop-after-the-refusal");
    // Fatal, because the notes and the last shot have no meaning unless the whole walk went
    // through.
    ASSERT_EQ(walk.Run(600), "");

    // Tested apart from the count below, so that a failure names the recoveries' list itself.
    EXPECT_FALSE(listOverTheShop) << "the recoveries stayed over the shop";
    EXPECT_EQ(dialogsOverTheShop, 0);
    // The shop's pale ground, under no dim.
    ASSERT_GT(shopGround.height, 0);
    // At least nine tenths must be light, which leaves room for darker details. For a height of
    // 260 that means more than 449280 of 499200 pixels. The product comes before the division, as
    // 9 / 10 alone is 0 in whole numbers.
    EXPECT_GT(Shots::LightPixels(walk.Shot("shop-after-the-refusal"), shopGround),
              shopGround.width * shopGround.height * 9 / 10)
        << "the shop screen is drawn dimmed";
}

}  // namespace
}  // namespace VRDA::EndToEnd
