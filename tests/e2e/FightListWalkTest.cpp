/*
 * Walks a new player to a fight's organisation panel and covers three courses from there: swapping
 * fighters and starting the fight, recovering FP with crystals when the gauge is empty, and being
 * sent to the shop when the crystals run short. WalkToTheOrganisationPanel is the shared opening,
 * and its atHome hook changes the stored player before the fight list loads. What the screens show
 * is checked against the sample server's log and store. A count compared for growth is taken right
 * before the tap that should raise it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "devtools/sampleserver/Gauges.h"
#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/RequestLog.h"
#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Recoveries.h"
#include "tests/e2e/Shown.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/scene/battle/bat001/SceneManager.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/team/FightCardSelectDialog.h"
#include "ui/scene/common/team/FightEditFighter.h"
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/scene/shop/ui/DiffConfirmationDialog.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/AgeVerificationDialog.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/ItemUseManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/ItemGroup.h"
#include "ui/shell/scene/common/dialog/ItemListDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/shop/ProductListItem.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
namespace FightListUi = UI::Scene::Battle::BAT001::UI;
using Recoveries::MONDAY_NOON;

// Null unless the fight list's scene manager exists; the tests call it once the walk has reached
// the organisation panel.
UI::Scene::Battle::BAT001::SceneManager* Screen() {
    return GameObject::FindObjectOfType<UI::Scene::Battle::BAT001::SceneManager>();
}

// Tests a component already at hand and takes null as not shown. The qualified
// EndToEnd::Shown<T>() further down is a different function, which takes a type and gives a
// pointer.
bool Shown(const Platform::Engine::Component* component) {
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

// From the title to a fight's organisation panel, on a Monday: home, the fight list, the first fight
// of the list tapped. atHome runs before the fight button is tapped, so that the list's opening reads
// what it changed.
void WalkToTheOrganisationPanel(ClientWorld& world, const std::function<void()>& atHome = {}) {
    // The assertions in this function leave the function alone, not the test that called it. Each
    // caller therefore checks HasFatalFailure() right after the call; without that it would go on
    // to read panels that were never opened.
    world.Server().Clock().Fix(MONDAY_NOON);
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << "\n" << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    // An empty std::function tests as false, so a walk without a hook skips this step.
    if (atHome) {
        atHome();
    }
    ASSERT_TRUE(world.IntoTheFightList()) << "stopped at " << world.Scene() << "\n" << world.Logged();
    // A fight tapped once the list has slid in: the organisation panel shows the team beside the rivals.
    ASSERT_TRUE(world.OpenTheFirstFight()) << world.Logged();
}

// Puts the second slot's fighter into slot 1, gives both slots a card again, returns to the
// organisation panel and starts the fight with a double tap. Each change of the team has to reach
// the server as its own update, and the start has to be a single request.
TEST(FightListWalkTest, APlayerChoosesAFightSwapsTwoFightersAndStartsOnce) {
    ClientWorld world;
    WalkToTheOrganisationPanel(world);
    if (HasFatalFailure())
        return;
    auto& parts = Screen()->GetSceneParts();

    // The confirmation panel: slot 1 takes the fighter of slot 2, sent at once.
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<FightListUi::FightOrganizationUIPanel>(
        "Center/Buttons/OrganizationConFirmationButton")));
    ASSERT_TRUE(world.Until([&parts] { return Shown(parts.fightOrganizationConFirmationUIPanel); }));
    world.Host().Step(40);
    auto& group =
        *parts.fightOrganizationConFirmationUIPanel->GetConfirmationParts().teamEditFightGroupnDialog;
    // The team on top of the pager. It selects the slots below and is looked for again in the
    // start request's body.
    const std::int32_t team = group.TopTeamNum();
    ASSERT_GT(team, 0);
    world.Host().Tap(*group.SlotWidget(team, 1)->GetGameObject().Find("Fighter/Button"));
    auto& picker =
        *parts.fightOrganizationConFirmationUIPanel->GetConfirmationParts().fightFighterSelectDialog;
    // The picker has to be at full scale before it is used, as its buttons are still moving while
    // it grows.
    ASSERT_TRUE(world.Until([&picker] {
        return Shown(&picker) && picker.DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
    }));
    // Slots are numbered from 1 but this list is indexed from 0, so before[1] is the fighter in
    // slot 2. The size check makes that index valid.
    const auto before = group.GetChangedFighterTeam(0);
    ASSERT_EQ(before.size(), 3u);
    const std::int32_t second = before[1].FighterId;
    UI::Scene::Common::Team::FighterSelectDialogFighterButton* choice = nullptr;
    // The picker's button is found by fighter ID and not by position, so the test does not depend
    // on how the list is sorted.
    for (auto* button : picker.GetPickerParts().selectFighterButtonList) {
        if (button->FighterID() == second) {
            choice = button;
        }
    }
    ASSERT_NE(choice, nullptr);
    world.Host().Tap(*choice->GetGameObject().Find("Face"));
    world.Host().Step(3);
    // Taken just before the confirming tap. The wait below asks for a higher count and for the
    // picker to be gone, so both the request and the closing are covered.
    const std::size_t updates = world.Server().Log().Count("/team/update");
    world.Host().Tap(picker.GetButtonParts().rightButton->GetGameObject());
    ASSERT_TRUE(world.Until([&] {
        return world.Server().Log().Count("/team/update") > updates && !Shown(&picker);
    })) << world.Logged();
    const auto update = world.Server().Log().Entries("/team/update").back();
    EXPECT_NE(update.body.find(std::to_string(second)), std::string::npos) << update.body;

    // The swap emptied both slots' cards: each gets its fighter's card again through the card picker.
    auto& cards = *parts.fightOrganizationConFirmationUIPanel->GetConfirmationParts().fightCardSelectDialog;
    // Slot 1 first, then slot 2, each with its own trip through the card picker. The ten steps at
    // the top of a round let the picker of the round before make way.
    for (const std::int32_t order : {1, 2}) {
        world.Host().Step(10);
        world.Host().Tap(*group.SlotWidget(team, order)->GetGameObject().Find("Card/Button"));
        ASSERT_TRUE(world.Until([&cards] {
            return Shown(&cards) && cards.DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
        })) << order;
        world.Host().Step(3);
        ASSERT_FALSE(cards.ShowCardDataList().empty()) << order;
        // The first card of the list's data is the one wanted. The loop then looks for the view
        // that displays it by comparing UIDs, passing over inactive views and icons that hold no
        // card.
        const std::int64_t wanted = cards.ShowCardDataList().front()->UID();
        GameObject* view = nullptr;
        for (GameObject* candidate : cards.IconViews()) {
            const auto* icon = candidate->GetComponentInChildren<UI::Scene::Common::Card::FullCardIcon>(true);
            if (candidate->ActiveInHierarchy() && icon->CardData() != nullptr &&
                icon->CardData()->UID() == wanted) {
                view = candidate;
            }
        }
        ASSERT_NE(view, nullptr) << order;
        // The shrunk views take no tap headless either (see the fight entry above): the icon's own event.
        view->Find("Icon")->GetComponent<UI::Component::Button::HoldButton>()->onClick.Invoke();
        world.Host().Step(3);
        // Read afresh in each round, because the round before has already raised the count by
        // sending its own update.
        const std::size_t sent = world.Server().Log().Count("/team/update");
        world.Host().Tap(cards.GetButtonParts().rightButton->GetGameObject());
        ASSERT_TRUE(world.Until([&] {
            return world.Server().Log().Count("/team/update") > sent && !Shown(&cards);
        })) << order
            << "\n"
            << world.Logged();
    }

    // Back on the organisation panel, the start: one request with that team, the fight cached, the playback.
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<FightListUi::FightOrganizationConFirmationUIPanel>("Left/CloseButton")));
    ASSERT_TRUE(world.Until([&parts] { return Shown(parts.fightOrganizationUIPanel); })) << world.Logged();
    world.Host().Step(40);
    auto* start = parts.fightOrganizationUIPanel->GetOrganizationParts().fightStartButton;
    ASSERT_TRUE(start->GetParts().button->Interactable());
    world.Host().Tap(start->GetParts().button->GetGameObject());
    // The second tap comes with no step in between. One entry in the log shows that the start
    // ignores it.
    world.Host().Tap(start->GetParts().button->GetGameObject());
    // Looks through the scenes visited so far instead of the current one, so the check also holds
    // if the game has already moved on from BAT002.
    ASSERT_TRUE(world.Until([&world] {
        const auto& scenes = world.Trail().Scenes();
        return std::find(scenes.begin(), scenes.end(), "BAT002") != scenes.end();
    })) << world.Logged();
    const auto starts = world.Server().Log().Entries("/battle/start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].body.find(std::to_string(team)), std::string::npos) << starts[0].body;
    EXPECT_TRUE(UI::Project::SceneRoot::I()->App()->FightCache().ExistsCache());
}

// FP's gauge as the server holds it now.
std::int32_t ServersFp(ClientWorld& world) {
    // Read before entering WithState and captured by value, so the gauge is worked out for one
    // fixed moment.
    const std::int64_t now = world.Server().Clock().NowMilliseconds();
    return world.Server().WithState([now](DevTools::SampleServer::PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        rows.Step();
        const auto player = store.Find(rows.GetText(0));
        // The store keeps fpFullAt and fpOverflow, not a current figure, so the points have to be
        // computed for a given time. The interval 1800 * 1000 is in milliseconds, like the clock's
        // value passed with it.
        return DevTools::SampleServer::Gauges::Now(player->fpFullAt, player->fpOverflow,
                                                   DevTools::SampleServer::Gauges::FPMaximum(), 1800 * 1000,
                                                   now);
    });
}

// The recovery list's crystal row, once listed.
const UI::Scene::Common::ItemGroup* CrystalRow() {
    const auto* list = UI::Project::SceneRoot::I()->Item()->ItemListDialog();
    if (list == nullptr || !list->GetGameObject().ActiveInHierarchy())
        return nullptr;
    // The crystal offer is no item, so its row is recognised by NO_ITEM_ID. Empty entries and
    // hidden rows are passed over, and null tells the waits to keep polling.
    for (const auto* row : list->Rows()) {
        if (row != nullptr && row->GetItemId() == UI::Scene::Common::ItemGroup::NO_ITEM_ID &&
            row->GetGameObject().ActiveInHierarchy())
            return row;
    }
    return nullptr;
}

// The crystal row's use button once it takes a tap: the list greys its uses while the header of the
// screen it opened over has not yet read the player's FP, and a tap then is lost.
const GameObject* CrystalRowButton() {
    // Null while the button is greyed out, which makes TapWhenShown go on waiting instead of
    // spending its tap too early.
    const auto* row = CrystalRow();
    if (row == nullptr || !row->GetParts().button->IsInteractable())
        return nullptr;
    return &row->GetParts().button->GetGameObject();
}

void EmptyTheGauge(ClientWorld& world) {
    world.UpdateEveryPlayer(Recoveries::EmptyTheFpGauge);
}

// The start with an empty gauge sends nothing and opens the recoveries, where crystals buy the one
// point their row offers.
TEST(FightListWalkTest, WithTooLittleFpTheStartOpensTheRecoveriesAndCrystalsBuyTheOnePointTheyOffer) {
    ClientWorld world;
    // The gauge is emptied at home, before the list opens. Emptied later, the client could still
    // show the FP it had read earlier.
    WalkToTheOrganisationPanel(world, [&world] { EmptyTheGauge(world); });
    if (HasFatalFailure())
        return;
    auto* start = Screen()->GetSceneParts().fightOrganizationUIPanel->GetOrganizationParts().fightStartButton;
    world.Host().Tap(start->GetParts().button->GetGameObject());
    ASSERT_TRUE(world.Until([] {
        const auto* list = UI::Project::SceneRoot::I()->Item()->ItemListDialog();
        return list != nullptr && list->GetGameObject().ActiveInHierarchy();
    })) << world.Logged();
    // Thirty steps pass before the log is read, so a start request sent shortly after the tap
    // would still be counted.
    world.Host().Step(30);
    EXPECT_EQ(world.Server().Log().Count("/battle/start"), 0u);
    EXPECT_EQ(world.Scene(), "BAT001");

    using Confirm = UI::Project::CrystalConsumConfirmDialog;
    using Difference = UI::Scene::Shop::UI::DiffConfirmationDialog;
    ASSERT_TRUE(world.Until([] { return CrystalRow() != nullptr; })) << world.Logged();
    // The row states its price and effect: 50 crystals for 1 FP. The before and after texts below
    // have to agree with it, going from 0 to 1.
    EXPECT_EQ(Read(CrystalRow()->GetParts().description), "クリスタルを50個消費してFPを1回復します");
    ASSERT_TRUE(world.TapWhenShown(CrystalRowButton));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Confirm>("Window/RightButton"))) << world.Logged();
    ASSERT_TRUE(world.Until([] {
        const auto* shown = GameObject::FindObjectOfType<Difference>();
        return shown != nullptr && shown->GetGameObject().ActiveInHierarchy();
    })) << world.Logged();
    const auto& difference = GameObject::FindObjectOfType<Difference>()->DiffParts();
    EXPECT_EQ(Read(difference.beforeText), "0");
    EXPECT_EQ(Read(difference.afterText), "1");
    // The server's own gauge has to say the same as the dialog, which rules out a figure that
    // changed on the client alone.
    EXPECT_EQ(ServersFp(world), 1);
    EXPECT_EQ(world.Server().Log().Count("/recovery/BP"), 1u);
}

// Wraps the fixed root in a function, as OnTheNewestDialog takes one. The finder then picks
// whichever dialog is newest under that root when it is polled, not the one that was newest when
// it was made.
ClientWorld::Finder ButtonOfTheNewestDialogOn(const GameObject* root, const char* path) {
    return Recoveries::OnTheNewestDialog([root] { return root; }, path);
}

// Short of the crystals one point costs, the recoveries offer the shop; the store refuses the
// product and its notice moves the game to the shop screen, where nothing the fight list had open
// stays.
TEST(FightListWalkTest, APurchaseRefusedFromTheRecoveriesMovesToTheShopScreenWithoutThem) {
    using UI::Scene::Common::Dialog::DoubleButtonDialog;
    ClientWorld world;
    WalkToTheOrganisationPanel(world, [&world] {
        EmptyTheGauge(world);
        // Ten crystals in total are fewer than the 50 that the crystal row costs for one point, so
        // using the row has to lead to the question about buying more.
        world.UpdateEveryPlayer([](DevTools::SampleServer::Player& player) {
            player.freeCrystal = 10;
            player.paidCrystal = 0;
        });
    });
    if (HasFatalFailure())
        return;
    // Taken from SceneRoot and not from the fight list's screen: the checks after the move to the
    // shop still read it.
    const UI::Common::OverlayCanvas& overlay = *UI::Project::SceneRoot::I()->OverlayCanvas();
    auto* start = Screen()->GetSceneParts().fightOrganizationUIPanel->GetOrganizationParts().fightStartButton;
    world.Host().Tap(start->GetParts().button->GetGameObject());
    ASSERT_TRUE(world.TapWhenShown(CrystalRowButton)) << world.Logged();
    ASSERT_TRUE(world.Until([&overlay] {
        // Another dialog may be the newest for a while, so the type is checked first and then the
        // exact message before the right button is tapped.
        const GameObject* newest = Recoveries::NewestDialogOn(overlay.OverlayDialogRoot());
        const auto* question = newest == nullptr ? nullptr : newest->GetComponent<DoubleButtonDialog>();
        return question != nullptr &&
               Read(question->DialogParts().message) == "クリスタルが足りません。\n購入しますか？";
    })) << world.Logged();
    ASSERT_TRUE(
        world.TapWhenShown(ButtonOfTheNewestDialogOn(overlay.OverlayDialogRoot(), "Window/RightButton")));
    ASSERT_TRUE(
        world.TapWhenShown(ClientWorld::Below<UI::Project::AgeVerificationDialog>("Window/RightButton")))
        << world.Logged();
    ASSERT_TRUE(world.TapWhenShown([]() -> const GameObject* {
        auto* product = EndToEnd::Shown<UI::Scene::Common::Shop::ProductListItem>();
        return product ? &product->GetParts().button->GetGameObject() : nullptr;
    })) << world.Logged();
    // The store's refusal, told by the error policy.
    ASSERT_TRUE(world.TapWhenShown(ButtonOfTheNewestDialogOn(overlay.ErrorDialogRoot(), "Window/Button")))
        << world.Logged();

    // From here on the shop has started. The recovery list and the overlay dialogs were opened
    // over the fight list, and the checks below expect both to be gone.
    ASSERT_TRUE(world.UntilStarted("SHO001")) << "stopped at " << world.Scene() << "\n" << world.Logged();
    EXPECT_EQ(EndToEnd::Shown<UI::Scene::Common::Dialog::ItemListDialog>(), nullptr)
        << "the recoveries stayed over the shop";
    EXPECT_EQ(Recoveries::NewestDialogOn(overlay.OverlayDialogRoot()), nullptr)
        << "a dialog of the fight list stayed";
    // The refusal came before any purchase was reported, so the sample server must not have seen a
    // buy request.
    EXPECT_EQ(world.Server().Log().Count("/shop/product/buy"), 0u);
}

}  // namespace
}  // namespace VRDA::EndToEnd
