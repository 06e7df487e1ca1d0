/*
 * Walks a real window through the shop, the item screen and the crystal dialogs, then checks the
 * texts those dialogs held and the pixels of the shots taken on the way. A test builds its steps
 * as one chain on a WindowWalk, and the steps write boxes, strings and flags into the test's own
 * locals. The expectations read those locals after Run has returned an empty string, looking up
 * shots by the names given to Shoot. Two of the tests first write figures into the sample server's
 * player store, so their expected texts follow by arithmetic from the seeded numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Shown.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/item/ite001/SceneManager.h"
#include "ui/scene/item/ite001/ui/ConsumeItemDetailDialog.h"
#include "ui/scene/item/ite001/ui/ItemButton.h"
#include "ui/scene/item/ite001/ui/ItemListPanel.h"
#include "ui/scene/shop/ui/CardCapacityDialog.h"
#include "ui/scene/shop/ui/DiffConfirmationDialog.h"
#include "ui/scene/shop/ui/ShopUIPanel.h"
#include "ui/shell/project/AgeVerificationDialog.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/ItemUseManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/ShopDialog.h"
#include "ui/shell/scene/common/ItemGroup.h"
#include "ui/shell/scene/common/dialog/ItemListDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/shop/ProductListItem.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using Shots::Box;
using Shots::BoxOf;
namespace ShopUi = UI::Scene::Shop::UI;
namespace Items = UI::Scene::Item::ITE001;
// The login bonus grants it: 50 points of TP.
constexpr std::int32_t TP_DRINK = 1001;

// Resolves a path under the T now shown, and gives null while there is no such T. That lets a
// Click step use it directly as its target getter, as in
// Below<ShopUi::CardCapacityDialog>("Window/PlusButton"), without a check of its own for the
// dialog.
template <class T>
const GameObject* Below(const char* path) {
    const T* owner = Shown<T>();
    return owner == nullptr ? nullptr : owner->GetGameObject().Find(path);
}

// Changes to code, as the option menu will once the home screen is in, and waits for the frame.
WindowWalk& Enter(WindowWalk& walk, const std::string& code) {
    // The first lambda copies code instead of referring to it. Callers pass a literal, so the
    // parameter is bound to a temporary string that is gone by the time they call Run in a later
    // statement.
    return walk
        .Then("the screen " + code,
              [code] {
                  // The step reports success as soon as the change has been asked for and does not
                  // look at the task's result; arrival is what UntilScene waits for.
                  Platform::Task<bool> change = UI::Project::SceneRoot::I()->ChangeScene(code);
                  return true;
              })
        .UntilScene(code)
        .Then("the frame laid out",
              [] {
                  // Three things must hold together: the frame exists, its header and footer have
                  // stopped moving, and the scene root no longer reports a change. A box noted or
                  // a button clicked while the frame slides would be at the wrong place.
                  const auto* frame = Shown<UI::Scene::Common::HeaderFooterController>();
                  return frame != nullptr && !frame->IsHeaderAndFooterMove() &&
                         !UI::Project::SceneRoot::I()->IsChangeScene();
              })
        .UntilSettled()
        .Frames(10);
}

class ShopScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        // A fatal failure in SetUp keeps the test body from running, so no window is opened
        // without a display, and the reason from VideoAvailable is printed with the failure.
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

TEST_F(ShopScreenshotTest,
       TheShopWithTheCardCapacityDialogAfterOnePlusItsCrystalConfirmationTheItemListAndADrinkNearFull) {
    Box afterCapacity, afterChange, necessary;
    Box consumeTab, firstRow;
    Box question, firstCount;
    Box resultWindow;
    std::vector<std::string> recovered;
    // Starts as true, the opposite of what is expected at the end, so the check can pass only if
    // the step has really read the notice's state.
    bool paidNotice = true;
    std::vector<std::string> itemNames;
    WindowWalk walk;
    // A plain pointer, so the seeding step can copy it. It comes from walk and is to be used only
    // while walk is in scope.
    DevTools::SampleServer::SampleServer* server = &walk.Server();
    // A new player through the download, so that the item icons are in the cache; the login bonus
    // grants the TP drink.
    walk.WalkTo("DOW001").UntilStarted("LOG001").Then("crystals and items seeded", [server] {
        // 20 points * 180 seconds * 1000 gives 3,600,000 ms, one hour ahead. It is counted from
        // the server's clock, the one the player's record is measured by, and it leads to the 380
        // of 400 expected below. One more point regained before the drink would show 381 and fail
        // that check.
        const std::int64_t tpFullAt = server->Clock().NowMilliseconds() + 20 * 180 * 1000;
        server->WithState([tpFullAt](DevTools::SampleServer::PlayerStore& store) {
            // The walk has just made the player and the test does not know the id, so the rows of
            // the players table are gone through and seeded alike.
            Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
            while (rows.Step()) {
                auto player = store.Find(rows.GetText(0));
                player->freeCrystal = 5000;
                // TP twenty points short of the top (three minutes a point), for the drink's result.
                player->tpFullAt = tpFullAt;
                player->tpOverflow = 0;
                // Hands the changed record back to the store, so the field assignments have to
                // come before it. The items are added through separate calls that need just the
                // user id.
                store.Update(*player);
                store.AddItem(player->userId, 1002, 2);
                store.AddItem(player->userId, 3001, 2);
                // This item's name is looked for in the item list later on, so the list check
                // depends on this grant.
                store.AddItem(player->userId, DevTools::SampleServer::Rewards::FIGHT_STAR_ITEM, 300);
            }
        });
        return true;
    });
    Enter(walk, "SHO001")
        .Click("the card-frame shop",
               [] { return Below<ShopUi::ShopUIPanel>("CenterRoot/CardFrameShopButton"); })
        .Then("the dialog open at full size",
              [] {
                  const auto* dialog = Shown<ShopUi::CardCapacityDialog>();
                  const GameObject* window = dialog ? dialog->GetGameObject().Find("Window") : nullptr;
                  // The dialogs grow as they open, and a scale of exactly 1 is taken as the end of
                  // that. A click aimed earlier would use the place of a button that is still
                  // moving.
                  return window != nullptr && window->GetTransform().LocalScale().x == 1.0f;
              })
        .UntilSettled()
        .Click("plus", [] { return Below<ShopUi::CardCapacityDialog>("Window/PlusButton"); })
        .Frames(10)
        .UntilSettled()
        .Then("the after-texts noted",
              [&] {
                  // Neither pointer is checked here: the earlier step passed only after it had
                  // found both this dialog and its Window. Moving this step ahead of that one
                  // would dereference null.
                  const GameObject& window =
                      *Shown<ShopUi::CardCapacityDialog>()->GetGameObject().Find("Window");
                  // The names are looked up letter for letter, so the spelling has to stay that of
                  // the objects in the dialog. The boxes are noted right before the shot, while
                  // the layout is the one the shot will hold.
                  afterCapacity = BoxOf(*window.Find("AftreCardCapacity"));
                  afterChange = BoxOf(*window.Find("AftreChangeNumber"));
                  necessary = BoxOf(*window.Find("CrystalConfirmation/NecessaryCrystal"));
                  // One click on plus has to have counted as a quantity of one. Until it has, the
                  // step does not succeed and the shot is not taken.
                  return Shown<ShopUi::CardCapacityDialog>()->GetPurchaseQuantity() == 1;
              })
        .Shoot("shop-card-capacity")
        .Click("the exchange", [] { return Below<ShopUi::CardCapacityDialog>("Window/RightButton"); })
        .Then("the crystals' confirmation up",
              [] { return Shown<UI::Project::CrystalConsumConfirmDialog>() != nullptr; })
        .UntilSettled()
        .Frames(5)
        .Then("the question and the counts noted",
              [&] {
                  const auto* dialog = Shown<UI::Project::CrystalConsumConfirmDialog>();
                  question = BoxOf(dialog->DialogParts().message->GetGameObject());
                  firstCount = BoxOf(dialog->ConsumParts().beforeFreeCrystalText->GetGameObject());
                  // Asks for the state in the hierarchy and not the object's own flag, so a notice
                  // hidden through one of its parents also counts as not shown.
                  paidNotice = dialog->ConsumParts().warningObject->ActiveInHierarchy();
                  return true;
              })
        .Shoot("shop-card-capacity-confirm")
        .Then("both dialogs closed",
              [] {
                  // The confirmation lies over the capacity dialog and is closed first, without
                  // its use button having been clicked. Each dialog is looked up again and may be
                  // gone already, in which case there is nothing to close and the step still
                  // succeeds.
                  if (auto* confirm = Shown<UI::Project::CrystalConsumConfirmDialog>()) {
                      confirm->Close();
                  }
                  if (auto* dialog = Shown<ShopUi::CardCapacityDialog>()) {
                      dialog->Close();
                  }
                  return true;
              })
        .UntilSettled();
    Enter(walk, "ITE001")
        .Then("the rows filled",
              [&] {
                  // The list is ready in two stages: first the rows exist, then their texts are
                  // filled. The step returns false through both, so nothing is noted from a
                  // half-built list.
                  const auto* screen = Shown<Items::SceneManager>();
                  if (screen == nullptr || screen->GetParts().itemListPanel->Rows().empty()) {
                      return false;
                  }
                  const auto* row = screen->GetParts().itemListPanel->Rows().front();
                  if (Read(row->GetParts().nameText).empty()) {
                      return false;
                  }
                  // The first button of the group is the Consume tab whose lit face is checked in
                  // the shot.
                  consumeTab = BoxOf(screen->GetParts()
                                         .itemListPanel->GetParts()
                                         .toggleButtonGroup->Buttons()[0]
                                         ->GetGameObject());
                  firstRow = BoxOf(row->GetGameObject());
                  // Reached only once the checks above have passed, and followed by success, so a
                  // repeated step does not collect the names twice.
                  for (const auto* shown : screen->GetParts().itemListPanel->Rows()) {
                      itemNames.push_back(Read(shown->GetParts().nameText));
                  }
                  return true;
              })
        .Frames(10)
        .Shoot("item-list")
        .Then("the TP recovery list opened",
              [] {
                  // Opening is only started here. The click that follows looks for the list and
                  // its full scale itself, so the task's end need not be awaited.
                  Platform::Task<void> opening = UI::Project::SceneRoot::I()->Item()->OpenTpItemListDialog();
                  return true;
              })
        .Click("the drink's use button",
               []() -> const GameObject* {
                   const auto* list = Shown<UI::Scene::Common::Dialog::ItemListDialog>();
                   // While the list is still growing there is no target, which keeps the click
                   // from landing beside the button.
                   if (list == nullptr || list->DialogParts().dialogRootTransform->LocalScale().x != 1.0f)
                       return nullptr;
                   // Goes by item id and not by position, so the order of the rows does not
                   // matter. Null entries are skipped before their id is read.
                   for (const auto* row : list->Rows())
                       if (row != nullptr && row->GetItemId() == TP_DRINK)
                           return &row->GetParts().button->GetGameObject();
                   return nullptr;
               })
        .Click("use in the drink's detail",
               []() -> const GameObject* {
                   // The detail opens from the list's use button, and the same full-scale rule
                   // applies before its right button is offered as a target.
                   const auto* detail = Shown<Items::UI::ConsumeItemDetailDialog>();
                   return detail == nullptr ||
                                  detail->DialogParts().dialogRootTransform->LocalScale().x != 1.0f
                              ? nullptr
                              : &detail->GetConsumeParts().rightButton->GetGameObject();
               })
        .Then("the result standing over the detail",
              [&] {
                  const auto* result = Shown<ShopUi::DiffConfirmationDialog>();
                  if (result == nullptr || result->DialogParts().dialogRootTransform->LocalScale().x != 1.0f)
                      return false;
                  // Kept in the order before, after, message, which is the order of the expected
                  // vector at the end. The result's scale has been checked first, so texts and
                  // window box come from the opened dialog.
                  recovered = {Read(result->DiffParts().beforeText), Read(result->DiffParts().afterText),
                               Read(result->DialogParts().message)};
                  resultWindow = BoxOf(*result->GetGameObject().Find("Window"));
                  return true;
              })
        .UntilSettled()
        .Frames(5)
        .Shoot("tp-recovery-near-top");
    // A walk that breaks off returns a text, which the failure then prints. The assertion is fatal
    // because the shots and boxes used below exist only after a complete walk.
    ASSERT_EQ(walk.Run(360), "");

    const Screenshot& shop = walk.Shot("shop-card-capacity");
    const Color32 pink(0xBB, 0x4D, 0xA0, 255);
    const Color32 blue(0x66, 0x99, 0xDD, 255);
    // The tolerance applies to each channel: for this pink, 187 77 160, red passes from 157 to
    // 217, green from 47 to 107 and blue from 130 to 190. Blended edge pixels of the digits may
    // fall outside, so more than 20 matching pixels suffice.
    EXPECT_GT(Shots::PixelsNear(shop, afterCapacity, pink, 30), 20) << "no pink capacity after one plus";
    EXPECT_GT(Shots::PixelsNear(shop, necessary, pink, 30), 20) << "no pink crystal price";
    EXPECT_GT(Shots::PixelsNear(shop, afterChange, blue, 30), 20) << "no blue count left";
    // The purchase's question stands above the counts and says itself which crystals go first.
    EXPECT_LE(question.Bottom(), firstCount.top) << "the question runs over the counts";
    EXPECT_FALSE(paidNotice);  // a draw's notice: the question says which crystals go first

    const Screenshot& items = walk.Shot("item-list");
    // The Consume tab is on (its blue face), and the first row drew its name in dark text.
    const Color32 tabOn(64, 140, 242, 255);
    // Asks for over a quarter of the tab's area, leaving room for its label and rim. A tab of 200
    // by 60 pixels, for example, would need more than 3,000 blue ones.
    EXPECT_GT(Shots::PixelsNear(items, consumeTab, tabOn, 30), consumeTab.width * consumeTab.height / 4);
    EXPECT_GT(Shots::PixelsNear(items, firstRow, Color32(31, 33, 41, 255), 40), 50);
    // The name has to match a row's whole text; a row merely containing it would not be found.
    EXPECT_NE(std::find(itemNames.begin(), itemNames.end(), "ファイトスター"), itemNames.end());

    // 380 of 400 and a drink of 50: the gauge the player had, then its top.
    EXPECT_EQ(recovered, (std::vector<std::string>{"380", "400", "TPを回復しました。"}));
    const Screenshot& recovery = walk.Shot("tp-recovery-near-top");
    // Counts white pixels in the box noted before the shot and wants more than a quarter of it, so
    // the window may hold text, buttons and a title and still pass.
    EXPECT_GT(Shots::PixelsNear(recovery, resultWindow, Color32(255, 255, 255, 255), 30),
              resultWindow.width * resultWindow.height / 4)
        << "no result window drawn";
}

// Free crystals only, and FP empty: the recovery by crystals asked twice through the confirmation
// that stays open beneath each result.
TEST_F(ShopScreenshotTest, TheCrystalConfirmationUsedTwiceCountsFromWhatTheFirstUseLeft) {
    using Confirm = UI::Project::CrystalConsumConfirmDialog;
    // One reading of the confirmation's four crystal figures and its notice. The figures stay
    // strings, since the thousands separator and the colour tags are part of what is checked.
    struct Figures {
        std::string beforeFree, afterFree, beforePaid, afterPaid;
        bool notice = true;
    };
    // The confirmation stays at full scale through the first use, so its scale cannot tell old
    // figures from new. The second reading therefore passes only when its beforeFree differs from
    // the first one's.
    Figures first, second;
    std::string crystalCount;
    // Serves as a step's condition and its recorder at once: false while the dialog is absent or
    // still growing, and otherwise true with the figures written.
    const auto noted = [](Figures& into) {
        const Confirm* dialog = Shown<Confirm>();
        if (dialog == nullptr || dialog->DialogParts().dialogRootTransform->LocalScale().x != 1.0f) {
            return false;
        }
        const auto& parts = dialog->ConsumParts();
        // The four strings are filled by position, so a swapped pair would still compile. GetText
        // is used because the expected values contain the colour tags.
        into = {parts.beforeFreeCrystalText->GetText(), parts.afterFreeCrystalText->GetText(),
                parts.beforePaidCrystalText->GetText(), parts.afterPaidCrystalText->GetText(),
                parts.warningObject->ActiveInHierarchy()};
        return true;
    };
    const auto resultUp = [] {
        const auto* result = Shown<ShopUi::DiffConfirmationDialog>();
        return result != nullptr && result->DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
    };
    // Looks the dialog up at the time of the click and does not check it for null. It relies on
    // the preceding reading of the figures, which succeeds only with the dialog shown.
    const auto use = [] { return &Shown<Confirm>()->GetButtonParts().rightButton->GetGameObject(); };
    const auto closeResult = []() -> const GameObject* {
        const auto* result = Shown<ShopUi::DiffConfirmationDialog>();
        return result == nullptr ? nullptr : &result->GetButtonParts().button->GetGameObject();
    };
    WindowWalk walk;
    DevTools::SampleServer::SampleServer* server = &walk.Server();
    walk.WalkTo("DOW001").UntilStarted("LOG001").Then("crystals seeded and FP spent", [server] {
        // 24 * 60 * 60 * 1000 gives 86,400,000 ms, a full day ahead of the server's clock, which
        // leaves the gauge empty for the recovery.
        const std::int64_t fpFullAt = server->Clock().NowMilliseconds() + 24LL * 60 * 60 * 1000;
        server->WithState([fpFullAt](DevTools::SampleServer::PlayerStore& store) {
            Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
            while (rows.Step()) {
                auto player = store.Find(rows.GetText(0));
                player->freeCrystal = 3000;
                // With no paid crystals both uses have to come out of the free ones: 3,000, then
                // 2,950, then 2,900. It is also why the notice is expected to stay hidden.
                player->paidCrystal = 0;
                player->fpFullAt = fpFullAt;
                player->fpOverflow = 0;
                store.Update(*player);
            }
        });
        return true;
    });
    Enter(walk, "ITE001")
        .Then("the FP recovery list opened",
              [] {
                  Platform::Task<void> opening = UI::Project::SceneRoot::I()->Item()->OpenFpItemListDialog();
                  return true;
              })
        .Then("the crystals' row counted",
              [&crystalCount] {
                  const auto* list = Shown<UI::Scene::Common::Dialog::ItemListDialog>();
                  if (list == nullptr || list->DialogParts().dialogRootTransform->LocalScale().x != 1.0f)
                      return false;
                  // The row for crystals carries NO_ITEM_ID in place of an item's id. Its icon may
                  // be null and is checked before the quantity is read.
                  for (const auto* row : list->Rows())
                      if (row != nullptr && row->GetItemId() == UI::Scene::Common::ItemGroup::NO_ITEM_ID &&
                          row->GetParts().itemIcon != nullptr)
                          crystalCount = Read(row->GetParts().itemIcon->GetParts().quantity);
                  // An empty text or a zero is taken as a count not filled in yet, so the step
                  // goes on waiting until a real figure stands there.
                  return crystalCount != "0" && !crystalCount.empty();
              })
        .UntilSettled()
        .Frames(5)
        .Shoot("fp-recovery-list")
        .Click("the crystals' use button",
               []() -> const GameObject* {
                   const auto* list = Shown<UI::Scene::Common::Dialog::ItemListDialog>();
                   if (list == nullptr || list->DialogParts().dialogRootTransform->LocalScale().x != 1.0f)
                       return nullptr;
                   for (const auto* row : list->Rows())
                       if (row != nullptr && row->GetItemId() == UI::Scene::Common::ItemGroup::NO_ITEM_ID)
                           return &row->GetParts().button->GetGameObject();
                   return nullptr;
               })
        .Then("the confirmation noted", [&] { return noted(first); })
        .UntilSettled()
        .Frames(5)
        .Shoot("fp-crystal-confirm")
        .Click("use", use)
        .Then("the first result up", resultUp)
        .UntilSettled()
        .Click("the first result closed", closeResult)
        .UntilSettled()
        .Then("the confirmation noted again",
              [&] { return noted(second) && second.beforeFree != first.beforeFree; })
        .Frames(5)
        .Shoot("fp-crystal-confirm-again")
        .Click("use again", use)
        .Then("the second result up", resultUp)
        .UntilSettled();
    ASSERT_EQ(walk.Run(360), "");

    // The row counts the crystals as the header and the confirmation do.
    EXPECT_EQ(crystalCount, "3,000");
    EXPECT_EQ(first.beforeFree, "3,000");
    // The figure after the use is wrapped in a colour tag while the one before it is plain, so
    // 3,000 less 50 is compared with its markup.
    EXPECT_EQ(first.afterFree, "<color=#6699DDFF>2,950</color>");
    EXPECT_EQ(first.afterPaid, "<color=#606060FF>0</color>");
    EXPECT_FALSE(first.notice) << "no paid crystals held, and none to spend";
    EXPECT_EQ(second.beforeFree, "2,950");
    EXPECT_EQ(second.afterFree, "<color=#6699DDFF>2,900</color>");
    EXPECT_EQ(second.beforePaid, "0");
    EXPECT_FALSE(second.notice);
    // Reads the store itself after the walk, so the spending is confirmed on the server and not
    // just in the dialog's texts.
    server->WithState([](DevTools::SampleServer::PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        while (rows.Step()) {
            EXPECT_EQ(store.Find(rows.GetText(0))->freeCrystal, 2900) << "two uses of 50";
        }
    });
}

// A tap on a product's picture buys it as a tap on its row's middle does: the desktop's store
// refuses the purchase in a notice of its own over the crystal shop.
TEST_F(ShopScreenshotTest, ATapOnAProductsPictureBuysIt) {
    using Age = UI::Project::AgeVerificationDialog;
    using Shop = UI::Project::ShopDialog;
    // ShopDialog can turn up among the SingleButtonDialogs and is still active beneath the notice.
    // The cast leaves it out; without that the shop itself could be returned as the refusal.
    const auto notice = []() -> const UI::Scene::Common::Dialog::SingleButtonDialog* {
        for (auto* dialog : GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::SingleButtonDialog>()) {
            if (dialog->GetGameObject().ActiveInHierarchy() && dynamic_cast<Shop*>(dialog) == nullptr)
                return dialog;
        }
        return nullptr;
    };
    std::string refusal;
    WindowWalk walk;
    walk.WalkTo("DOW001").UntilStarted("LOG001");
    Enter(walk, "SHO001")
        .Click("the crystal shop", [] { return Below<ShopUi::ShopUIPanel>("CenterRoot/CrystalShopButton"); })
        .Then("the age check at full size",
              [] {
                  const Age* age = Shown<Age>();
                  // Accepts a scale of 1 or more, so a dialog that briefly overshoots while
                  // opening passes as well.
                  return age != nullptr && age->DialogParts().dialogRootTransform->LocalScale().x >= 1;
              })
        .Click("the age set", [] { return Below<Age>("Window/RightButton"); })
        .Then("the shop at full size with its products",
              [] {
                  const Shop* shop = Shown<Shop>();
                  // The shop's window can be at full size before its list is filled, so a product
                  // has to be shown too before the walk goes on.
                  return shop != nullptr && shop->DialogParts().dialogRootTransform->LocalScale().x >= 1 &&
                         Shown<UI::Scene::Common::Shop::ProductListItem>() != nullptr;
              })
        .UntilSettled()
        .Shoot("crystal-shop-before-the-picture")
        .Click("the first product's picture",
               []() -> const GameObject* {
                   const auto* product = Shown<UI::Scene::Common::Shop::ProductListItem>();
                   // The target is the picture's own object and not the row's button, since the
                   // tap has to be taken up from there.
                   return product == nullptr ? nullptr : &product->GetParts().itemImage->GetGameObject();
               })
        .Then("the store's refusal up",
              [&] {
                  const auto* shown = notice();
                  if (shown == nullptr || shown->DialogParts().dialogRootTransform->LocalScale().x < 1)
                      return false;
                  // Read only from a notice at full scale. The text also proves that the tap led
                  // to a purchase attempt, because nothing else in the walk asks for one.
                  refusal = Read(shown->DialogParts().message);
                  return true;
              })
        .UntilSettled()
        .Shoot("crystal-shop-picture-bought");
    ASSERT_EQ(walk.Run(900), "");
    // Just the presence of a message is checked, so the wording of the refusal may change freely.
    EXPECT_FALSE(refusal.empty());
}

}  // namespace
}  // namespace VRDA::EndToEnd
