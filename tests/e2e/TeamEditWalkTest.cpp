/*
 * Walks a new player through three edits on the team edit screen: a fighter put into a training
 * slot, two favourite cards swapped and a fight team organised by the server. The edits go through
 * the client's own widgets and dialogs, then the walk returns home, opens the screen again and
 * compares the server's stored slots with what the widgets show. The helpers look the screen up
 * anew on each call, because it is left and entered again during the walk. A tab's how-to-play
 * pages have to be closed before a dialog is opened on it, and each dialog has to be closed before
 * the next edit begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/scene/common/Footer.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/team/FightEditFighter.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/scene/common/team/TeamEditTrainingGroup.h"
#include "ui/scene/common/team/TrainingEditFighter.h"
#include "ui/scene/common/team/TrainingFighterSelectDialog.h"
#include "ui/scene/team/hen001/SceneManager.h"
#include "ui/scene/team/hen001/ui/FavoriteCardSelectDialog.h"
#include "ui/scene/team/hen001/ui/FavoriteGroup.h"
#include "ui/scene/team/hen001/ui/TeamUIPanel.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::PlayerStore;
using DevTools::SampleServer::TeamSlot;
using Platform::Engine::GameObject;
namespace Edit = UI::Scene::Team::HEN001;
using Group = Edit::UI::TeamUIPanel::GroupType;

// A card of the sample world's fourth fighter, whom a new player does not hold.
constexpr std::int32_t FOURTH_FIGHTERS_CARD = 401;
// The picker's buttons are matched by this fighter id, while the store is handed the card id
// above.
constexpr std::int32_t FOURTH_FIGHTER = 104;

// Null while no such scene manager is found. The result should not be kept across a scene change,
// which is why callers ask again after the trip home.
Edit::SceneManager* Screen() {
    return GameObject::FindObjectOfType<Edit::SceneManager>();
}

// Dereferences the screen unchecked, so a caller must first have seen Screen() return something,
// as OpenTeamEdit waits for.
const Edit::UI::TeamUIPanel& Panel() {
    return *Screen()->GetSceneParts().teamUIPanel;
}

// Reads the first row of the players table, which is enough because the walk signs up a single
// player. With no row the result is an empty string, and the test asserts against that before
// using the id.
std::string PlayerId(ClientWorld& world) {
    return world.Server().WithState([](PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        return rows.Step() ? rows.GetText(0) : std::string();
    });
}

// Hands the slots back by value, so they can be compared after WithState has returned.
std::vector<TeamSlot> Stored(ClientWorld& world, const std::string& user, const char* kind,
                             std::int32_t number) {
    return world.Server().WithState([&](PlayerStore& store) { return store.Team(user, kind, number); });
}

// Being active is not enough, since a dialog grows to its size while opening. One that is active
// at scale 0.8 does not count as open yet, and taps wait until the scale is exactly 1.
bool Opened(const UI::Common::DialogBase& dialog) {
    return dialog.GetGameObject().ActiveInHierarchy() &&
           dialog.DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
}

// Not the negation of Opened: a dialog that is active but not at full scale is neither opened nor
// closed, so a wait on either one rides out the animation.
bool Closed(const UI::Common::DialogBase& dialog) {
    return !dialog.GetGameObject().ActiveInHierarchy();
}

// From the home screen through the footer's management menu to its formation entry.
bool OpenTeamEdit(ClientWorld& world) {
    // The chain stops at the first step that fails. Its order matters: Panel() goes through
    // Screen() without a check, so the null test comes before it, and StartStep() is asked only
    // once the panel is active.
    return world.TapWhenShown(ClientWorld::Below<UI::Scene::Common::Footer>("MainFooter/ManagementButton")) &&
           world.TapWhenShown(
               ClientWorld::Below<UI::Scene::Common::Footer>("SubFooter/Management/FormationButton")) &&
           world.UntilScene("HEN001") &&
           world.Until([] { return Screen() != nullptr && Panel().GetGameObject().ActiveInHierarchy(); }) &&
           // The panel slides in.
           world.Until([] { return Screen()->StartStep().IsCompleted(); });
}

// The how-to-play pages a first visit of a group brings, closed page by page. The tab's ask for
// them reads on the thread pool under the loading animation, which stays up until the last page
// closes: on a loaded machine the pages open well after the tab's tap, and a dialog opened
// meanwhile would sit under them.
bool CloseHowToPlay(ClientWorld& world) {
    // Searches on every call, since the dialog may not exist yet when the wait begins.
    const auto open = [] {
        const auto* help = GameObject::FindObjectOfType<UI::Scene::Common::Dialog::TutorialDialog>();
        return help != nullptr && help->GetGameObject().ActiveInHierarchy();
    };
    // The bound turns a dialog that never goes away into a failure instead of an endless loop.
    // Three pages take three taps, and the fourth turn finds nothing open and returns true; a
    // tenth tap ends the loop with false.
    for (int page = 0; page < 10; ++page) {
        // Either sign ends the wait: a page to tap, or loading that has finished without one.
        // Checking only for an open page would hang on a later visit that brings none.
        if (!world.Until([&] { return open() || !ClientWorld::Loading(); })) {
            return false;
        }
        // The wait has just ended without an open page, so loading is over and there is nothing
        // left to close.
        if (!open()) {
            return true;
        }
        if (!world.TapWhenShown(
                ClientWorld::Below<UI::Scene::Common::Dialog::TutorialDialog>("Window/Button"))) {
            return false;
        }
        // Gives the tapped page time to go before the next turn looks, so that the same page is
        // not taken for a new one.
        world.Host().Step(30);
    }
    return false;
}

bool TapTab(ClientWorld& world, Group tab) {
    // The group type's numeric value is the index into the buttons, so the enum and the button
    // order have to stay in step.
    const auto* button = Panel().GetGroupParts().toggleButtonGroup->Buttons()[static_cast<int>(tab)];
    return world.TapWhenShown([button] { return &button->GetGameObject(); }) && CloseHowToPlay(world);
}

TEST(TeamEditWalkTest, ThreeChangesOnTheTeamEditScreenAreStoredAndShownOnTheNextVisit) {
    ClientWorld world;
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();
    const std::string user = PlayerId(world);
    ASSERT_FALSE(user.empty());
    // The card goes straight into the server's store, and does so before the screen is opened, so
    // that the fighter is already the player's when the picker is filled.
    world.Server().WithState([&user, &world](PlayerStore& store) {
        store.AddCard(user, FOURTH_FIGHTERS_CARD, world.Server().Clock().NowMilliseconds());
    });
    ASSERT_TRUE(OpenTeamEdit(world)) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(CloseHowToPlay(world));
    const auto& parts = Screen()->GetSceneParts();
    // A baseline taken before the first edit, so that earlier requests do not count towards the
    // three expected below.
    const std::size_t updates = world.Server().Log().Count("/team/update");

    // A training slot: the first slot of the team on screen gets the fourth fighter.
    const std::int32_t trainingTeam = Panel().TraningTopTeamNum();
    ASSERT_GT(trainingTeam, 0);
    // Widgets count slots from 1 while the stored team is a vector, so slot 1 here is training[0]
    // further down.
    auto* slot = Panel().GetGroupParts().trainingGroup->SlotWidget(trainingTeam, 1);
    ASSERT_NE(slot, nullptr);
    slot->GetGameObject().Find("Button")->GetComponent<Platform::UI::Button>()->OnClick().Invoke();
    ASSERT_TRUE(world.Until([&] { return Opened(*parts.trainingFighterSelectDialog); }));
    const auto& buttons = parts.trainingFighterSelectDialog->FighterButtons();
    // Inactive buttons are skipped, because one of them could carry the wanted id without being on
    // offer.
    const auto fourth = std::find_if(buttons.begin(), buttons.end(), [](const auto* button) {
        return button->GetGameObject().ActiveSelf() && button->FighterID() == FOURTH_FIGHTER;
    });
    ASSERT_NE(fourth, buttons.end()) << "the fourth fighter is not offered";
    // The lambda keeps an iterator into the button list while the world steps, so the list must
    // not be rebuilt before the tap.
    ASSERT_TRUE(world.TapWhenShown([fourth] { return (*fourth)->GetGameObject().Find("Face"); }));
    ASSERT_TRUE(world.Until([&] { return Closed(*parts.trainingFighterSelectDialog); })) << world.Logged();

    // Two favourites swapped: the second slot takes the leader's card.
    ASSERT_TRUE(TapTab(world, Group::FAVORITE));
    Edit::UI::FavoriteGroup& favorites = *Panel().GetGroupParts().favoriteGroup;
    // A copy, since the order before the swap is needed for two comparisons after it.
    const std::vector<std::int64_t> before = favorites.CardUIDs();
    // Both slots must hold a real card; with a 0 in either one the edit would move a card rather
    // than swap two.
    ASSERT_GT(before[0], 0);
    ASSERT_GT(before[1], 0);
    favorites.GetGameObject().Find("Slot2/Picture")->GetComponent<Platform::UI::Button>()->OnClick().Invoke();
    ASSERT_TRUE(world.Until([&] { return Opened(*parts.favoriteCardSelectDialog); }));
    // Finds the view by the card's UID, not by its position, and is called again for each use
    // because the pooled views can be bound to other cards. It gives null until an active view
    // shows the leader's card.
    const auto leadersIcon = [&]() -> const GameObject* {
        for (GameObject* view : parts.favoriteCardSelectDialog->IconViews()) {
            const auto* icon = view->GetComponentInChildren<UI::Scene::Common::Card::FullCardIcon>(true);
            if (view->ActiveInHierarchy() && icon != nullptr && icon->CardData() != nullptr &&
                icon->CardData()->UID() == before[0]) {
                return view->Find("Icon");
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(world.Until([&] { return leadersIcon() != nullptr; })) << "the leader's card is not listed";
    // The pooled icons shrink inside the recycling list, which the headless pointer does not reach: the
    // icon's button is pressed directly.
    world.Host().Step(20);
    leadersIcon()->GetComponent<UI::Component::Button::HoldButton>()->onClick.Invoke();
    ASSERT_TRUE(world.Until([&] { return Closed(*parts.favoriteCardSelectDialog); })) << world.Logged();
    // Choosing a card that already sits in another slot trades places: 11, 12, 13 becomes 12, 11,
    // 13, and the third slot is untouched.
    EXPECT_EQ(favorites.CardUIDs(), (std::vector<std::int64_t>{before[1], before[0], before[2]}));

    // A fight team entrusted to the server.
    ASSERT_TRUE(TapTab(world, Group::FIGHT));
    const std::int32_t fightTeam = Panel().FightTopTeamNum();
    ASSERT_GT(fightTeam, 0);
    // The task is held rather than waited for here, because the dialog it raises has to be
    // answered by the steps below.
    Platform::Task<void> entrust = Panel().GetGroupParts().fightGroup->OnClickAutoOrganization();
    ASSERT_TRUE(world.Until([&] { return Opened(*parts.entrustDialog); }));
    ASSERT_TRUE(world.UntilTouchable()) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(
        [&] { return &parts.entrustDialog->GetButtonParts().rightButton->GetGameObject(); }));
    ASSERT_TRUE(world.Until([&] { return Closed(*parts.entrustDialog); })) << world.Logged();
    // One request for each edit: with 2 counted before, 5 are expected. A higher count would mean
    // that an edit was sent twice.
    EXPECT_EQ(world.Server().Log().Count("/team/update"), updates + 3);

    // Home and back: the screen shows what the server keeps.
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("BackButton"))) << world.Logged();
    ASSERT_TRUE(world.UntilScene("MYP001")) << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();
    ASSERT_TRUE(OpenTeamEdit(world)) << "stopped at " << world.Scene() << world.Logged();

    const std::vector<TeamSlot> training = Stored(world, user, "training", trainingTeam);
    ASSERT_EQ(training.size(), 3u);
    ASSERT_TRUE(training[0].fighterId.has_value());
    EXPECT_EQ(*training[0].fighterId, FOURTH_FIGHTER);
    const auto* shownFirst = Panel().GetGroupParts().trainingGroup->SlotWidget(trainingTeam, 1);
    ASSERT_NE(shownFirst, nullptr);
    EXPECT_TRUE(shownFirst->GetParts().enableObj->ActiveSelf());

    const std::vector<TeamSlot> favorite = Stored(world, user, "favorite", 1);
    // Empty slots become 0, which keeps the positions aligned with the list of card UIDs it is
    // compared with.
    std::vector<std::int64_t> stored;
    for (const TeamSlot& kept : favorite) {
        stored.push_back(kept.cardSerial.value_or(0));
    }
    EXPECT_EQ(stored, (std::vector<std::int64_t>{before[1], before[0], before[2]}));
    EXPECT_EQ(Panel().GetGroupParts().favoriteGroup->CardUIDs(), stored);

    // The store files the fight group's teams under the kind "battle", unlike the other two kinds,
    // which carry their group's name.
    const std::vector<TeamSlot> fight = Stored(world, user, "battle", fightTeam);
    ASSERT_EQ(fight.size(), 3u);
    for (std::int32_t order = 1; order <= 3; ++order) {
        const auto* widget = Panel().GetGroupParts().fightGroup->SlotWidget(fightTeam, order);
        ASSERT_NE(widget, nullptr) << order;
        // Both sides turn an empty slot into 0, so a slot the server left empty matches a widget
        // without a card. Order 1 to 3 reads fight[0] to fight[2], which the size check above
        // covers.
        const std::int64_t shown = widget->CardData() != nullptr ? widget->CardData()->UID() : 0;
        EXPECT_EQ(shown, fight[order - 1].cardSerial.value_or(0)) << order;
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
