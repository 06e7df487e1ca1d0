/*
 * Exercises the team edit screen as a whole: its tabs, dialogs, saves, how-to-play pages and the
 * way it opens, fails and leaves. Each test scripts the service facades, enters the screen through
 * TeamEditWorld, invokes buttons or handlers and steps the world until the work has run. It then
 * checks the recorded calls along with the visible state of dialogs and groups. Queued answers are
 * consumed in order, so whether one is queued before or after Enter decides if the opening or a
 * later action receives it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/data/card/DetailData.h"
#include "infrastructure/data/card/SkillData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/team/TeamEditWorld.h"
#include "ui/common/component/button/IntaractableToggleButton.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"
#include "ui/scene/common/team/TrainingFighterSelectDialog.h"
#include "ui/scene/team/hen001/ui/FavoriteEditFighter.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::UI::Scene::Team::HEN001::Testing {
namespace {

using Platform::Engine::GameObject;
using Group = UI::TeamUIPanel::GroupType;
// A group counts as shown at height 0 and as hidden at this height. The tests read positions, not
// active flags.
constexpr float OUT = UI::TeamUIPanel::OUT_POSITION.y;
// The kinds of how-to-play pages asked for, one for each tab.
constexpr int TRAINING_TEAM = 10;
constexpr int FIGHT_TEAM = 11;
constexpr int FAVORITE_TEAM = 12;

// Heights come in the order of the group list: training, fight, favourite.
std::vector<float> GroupHeights(const UI::TeamUIPanel& panel) {
    std::vector<float> heights;
    for (const GameObject* group : panel.GetGroupParts().groupObjList) {
        heights.push_back(group->GetTransform().LocalPosition().y);
    }
    return heights;
}

// Goes through the button's click event as a player's tap does, instead of switching the group
// directly. The enum value serves as the index, so the buttons must stand in the order of
// GroupType.
void TapTab(const UI::TeamUIPanel& panel, Group tab) {
    panel.GetGroupParts().toggleButtonGroup->Buttons()[static_cast<int>(tab)]->Button()->OnClick().Invoke();
}

TEST(TeamEditPanelTest, EachTabTapShowsItsGroupAndAsksForItsPagesAgain) {
    TeamEditWorld w;
    w.Enter();
    const UI::TeamUIPanel& panel = *w.Parts().teamUIPanel;
    // The start step asked for the training pages.
    EXPECT_EQ(w.TutorialTypesAsked(), std::vector<int>{TRAINING_TEAM});
    EXPECT_EQ(GroupHeights(panel), (std::vector<float>{0, OUT, OUT}));
    EXPECT_TRUE(panel.GetGroupParts().toggleButtonGroup->Buttons()[0]->IsOn());

    struct Case {
        Group tab;
        std::vector<float> heights;
        int asked;
    };
    // Favourite and training are each tapped twice running: a tap on the tab already open moves
    // nothing but still asks for its pages.
    const Case cases[] = {
        {Group::FIGHT, {OUT, 0, OUT}, FIGHT_TEAM},       {Group::FAVORITE, {OUT, OUT, 0}, FAVORITE_TEAM},
        {Group::FAVORITE, {OUT, OUT, 0}, FAVORITE_TEAM}, {Group::TRAINING, {0, OUT, OUT}, TRAINING_TEAM},
        {Group::TRAINING, {0, OUT, OUT}, TRAINING_TEAM},
    };
    // Starts with the opening's own request and grows by one for each tap: 10, then 10, 11, then
    // 10, 11, 12, and so on. A missing or doubled request breaks the comparison at once.
    std::vector<int> asked{TRAINING_TEAM};
    for (const Case& c : cases) {
        TapTab(panel, c.tab);
        w.Step(10);
        asked.push_back(c.asked);
        EXPECT_EQ(GroupHeights(panel), c.heights) << static_cast<int>(c.tab);
        EXPECT_EQ(w.TutorialTypesAsked(), asked) << static_cast<int>(c.tab);
        EXPECT_EQ(panel.CurrentGroupType(), c.tab);
    }
}

TEST(TeamEditPanelTest, TheTeamNumbersOnScreenAreTheTeamsNumbersAndEverySaveSendsThem) {
    TeamEditWorld w;
    w.facades.Team().OnUpdateTrainingTeam.Answer(
        Response<Data::Shared<Data::Team::TrainingEditData>>::Success(Sample::Training({2, 3}, 3)));
    w.facades.Team().OnUpdateAutoFightTeam.Answer(
        Response<Data::Shared<Data::Team::FightEditData>>::Success(Sample::Fight({1, 2, 3, 4}, 3)));
    w.Enter();
    const UI::TeamUIPanel& panel = *w.Parts().teamUIPanel;
    // Training team 3 on its second page, fight team 3 on its third.
    EXPECT_EQ(panel.TraningTopTeamNum(), 3);
    // Page position and team number differ: training team 3 is the second of teams 2 and 3. Code
    // that took the page position for the number would fail here.
    EXPECT_EQ(panel.FightTopTeamNum(), 3);
    Platform::Task<void> training = w.Screen()->OnClickTrainingFighterSelectDialogButton(104);
    Platform::Task<void> entrust = w.Screen()->OnClickEntrustButton();
    w.Step();
    ASSERT_EQ(w.facades.Team().OnUpdateTrainingTeam.Calls().size(), 1u);
    // The first argument of the recorded call is the team number; the size check before it guards
    // the access to the first call.
    EXPECT_EQ(std::get<0>(w.facades.Team().OnUpdateTrainingTeam.Calls()[0]), 3);
    ASSERT_EQ(w.facades.Team().OnUpdateAutoFightTeam.Calls().size(), 1u);
    EXPECT_EQ(std::get<0>(w.facades.Team().OnUpdateAutoFightTeam.Calls()[0]), 3);
}

TEST(TeamEditSceneTest, AFirstVisitShowsOnlyThePagesTheTutorialServiceReportsAsFirst) {
    TeamEditWorld w;
    // Training seen before; the fight pages due now; after them nothing is first any more.
    w.facades.Tutorial().OnGetTutorialHowToPlayData.Answer(HowToPlay(false));
    // The opening takes the first answer, the fight tab's request this one.
    w.facades.Tutorial().OnGetTutorialHowToPlayData.Answer(HowToPlay(true));
    w.Enter();
    // The dialog may not exist yet, so null counts as not shown. Activity is read through the
    // hierarchy, so a dialog under an inactive parent does not count either.
    const auto help = [] {
        const auto* dialog = GameObject::FindObjectOfType<Common::Dialog::TutorialDialog>();
        return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy();
    };
    EXPECT_FALSE(help());
    TapTab(*w.Parts().teamUIPanel, Group::FIGHT);
    w.Step(10);
    EXPECT_TRUE(help());
}

TEST(TeamEditSceneTest, AFailedHowToPlayStepHidesItsLoadingAnimation) {
    TeamEditWorld w;
    w.Enter();
    // Queued after Enter, otherwise the opening's own request would take the failure instead of
    // the tab tap.
    w.facades.Tutorial().OnGetTutorialHowToPlayData.Answer(
        Response<std::shared_ptr<const Data::Tutorial::TutorialHowToPlayData>>::Failure(HandlingType::Retry,
                                                                                        10000001, "network"));
    TapTab(*w.Parts().teamUIPanel, Group::FAVORITE);
    w.Step(10);
    // Shows that the request did go out for the favourite tab, so the hidden animation is not just
    // the result of nothing having started.
    EXPECT_EQ(w.TutorialTypesAsked().back(), FAVORITE_TEAM);
    EXPECT_FALSE(w.LoadingShown());
}

// Goes by the message text, because other dialogs can share the DoubleButtonDialog type. Inactive
// dialogs and those without a Window/Message child are passed over.
bool StalledScreenShown() {
    for (const auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::DoubleButtonDialog>()) {
        const GameObject* message = dialog->GetGameObject().Find("Window/Message");
        if (dialog->GetGameObject().ActiveInHierarchy() && message != nullptr &&
            message->GetComponent<Platform::UI::Text>()->GetText() == Common::StalledScreenDialog::MESSAGE) {
            return true;
        }
    }
    return false;
}

TEST(TeamEditSceneTest, TheOpeningStopsAtTheFirstFailureAndOffersTheStalledScreen) {
    struct Case {
        const char* name;
        bool statusFails;
        bool infoFails;
        bool picturesMissing;
        // Requests for team data made before the opening stops. It is 0 when the header fails,
        // since the player status is asked for first, and 1 when a later step fails.
        std::size_t infoCalls;
    };
    const Case cases[] = {
        {"header", true, false, false, 0},
        {"team data", false, true, false, 1},
        {"pictures", false, false, true, 1},
    };
    for (const Case& c : cases) {
        TeamEditWorld w;
        if (c.statusFails) {
            // The failure stays in force for every request, so the case does not depend on how
            // often the opening asks.
            w.facades.User().OnGetPlayerStatus.AnswerAlways(
                Common::Testing::StatusAnswer::Failure(HandlingType::Retry, 10000001, "network"));
        }
        if (c.infoFails) {
            w.facades.Team().OnGetTeamEditInfo.AnswerAlways(
                InfoAnswer::Failure(HandlingType::Retry, 10000001, "x"));
        }
        if (c.picturesMissing) {
            // No sprite is delivered at all, although both services answer well.
            w.facades.Asset().OnGetSprite.AnswerAlways(std::nullopt);
        }
        w.Enter();
        EXPECT_EQ(w.facades.Team().OnGetTeamEditInfo.Calls().size(), c.infoCalls) << c.name;
        // No step after the failure: the panel was never built and no how-to-play asked.
        EXPECT_FALSE(w.Parts().teamUIPanel->GetGameObject().ActiveSelf()) << c.name;
        // The how-to-play request belongs to a later step, so an empty list here shows that the
        // opening went no further.
        EXPECT_TRUE(w.TutorialTypesAsked().empty()) << c.name;
        EXPECT_TRUE(w.facades.Tutorial().OnGetTutorialHowToPlayData.Calls().empty()) << c.name;
        EXPECT_TRUE(StalledScreenShown()) << c.name;
    }
}

// Runs the three saves twice, once with successes and once with failures. The requests are the
// same in both runs, so the answer alone decides whether the dialogs close.
TEST(TeamEditSceneTest, EverySaveClosesItsDialogOnlyOnSuccess) {
    using TrainingAnswer = Response<Data::Shared<Data::Team::TrainingEditData>>;
    using FightAnswer = Response<Data::Shared<Data::Team::FightEditData>>;
    for (const bool succeeds : {true, false}) {
        TeamEditWorld w;
        auto& team = w.facades.Team();
        if (succeeds) {
            team.OnUpdateTrainingTeam.Answer(TrainingAnswer::Success(Sample::Training({2, 3}, 3)));
            team.OnUpdateFightTeam.Answer(FightAnswer::Success(Sample::Fight({1, 2, 3, 4}, 3)));
            team.OnUpdateAutoFightTeam.Answer(FightAnswer::Success(Sample::Fight({1, 2, 3, 4}, 3)));
        } else {
            team.OnUpdateTrainingTeam.Answer(TrainingAnswer::Failure(HandlingType::Retry, 10000001, "x"));
            team.OnUpdateFightTeam.Answer(FightAnswer::Failure(HandlingType::Retry, 10000001, "x"));
            team.OnUpdateAutoFightTeam.Answer(FightAnswer::Failure(HandlingType::Retry, 10000001, "x"));
        }
        w.Enter();
        auto& training = *w.Parts().trainingFighterSelectDialog;
        auto& fighter = *w.Parts().fightFighterSelectDialog;
        auto& entrust = *w.Parts().entrustDialog;
        // All three dialogs are opened first; otherwise an inactive dialog at the end would say
        // nothing about the save having closed it.
        training.Open();
        entrust.Open();
        fighter.StartFighterSelect(nullptr, {101, 102, 103});
        w.Step();
        // The fourth fighter chosen for the fight team's edited slot.
        Platform::Task<void> chosen = fighter.GetPickerParts().selectFighterButtonList[3]->OnFighterButton();
        w.Step();
        // Saving relies on a chosen fighter, so the test stops here if the tap on the button did
        // not register one.
        ASSERT_NE(fighter.SelectFighterData(), nullptr);
        // The three saves are started before the world steps again, so they overlap; none may
        // disturb another's dialog.
        Platform::Task<void> saveTraining = w.Screen()->OnClickTrainingFighterSelectDialogButton(104);
        Platform::Task<void> saveFighter = w.Screen()->OnClickFighterSelectDialogButton();
        Platform::Task<void> saveEntrust = w.Screen()->OnClickEntrustButton();
        w.Step(60);
        // The request is made in the failing run too, so a dialog still open there is due to the
        // answer and not to a save that never started.
        EXPECT_EQ(team.OnUpdateFightTeam.Calls().size(), 1u);
        // The casts give the list one element type; the three dialogs have different classes and
        // share this base.
        for (const ::VRDA::UI::Common::DialogBase* dialog :
             {static_cast<const ::VRDA::UI::Common::DialogBase*>(&training),
              static_cast<const ::VRDA::UI::Common::DialogBase*>(&fighter),
              static_cast<const ::VRDA::UI::Common::DialogBase*>(&entrust)}) {
            // Success must leave the dialog inactive, failure must leave it active.
            EXPECT_EQ(dialog->GetGameObject().ActiveSelf(), !succeeds) << dialog->Name() << " " << succeeds;
        }
    }
}

TEST(TeamEditSceneTest, ThePickersOwnButtonsCloseThemAndSaveNothing) {
    TeamEditWorld w;
    w.Enter();
    auto& training = *w.Parts().trainingFighterSelectDialog;
    auto& picker = *w.Parts().favoriteCardSelectDialog;
    training.StartFighterSelect(101, {101, 102, 103});
    Platform::Task<void> tap = w.Group().OnClickFavoriteFighterSlot(1);
    w.Step();
    // Both dialogs must be seen open first, or the checks after the taps would pass without the
    // buttons doing anything.
    ASSERT_TRUE(training.GetGameObject().ActiveSelf());
    ASSERT_TRUE(picker.GetGameObject().ActiveSelf());
    training.GetButtonParts().button->OnClick().Invoke();
    picker.GetButtonParts().button->OnClick().Invoke();
    w.Step(60);
    EXPECT_FALSE(training.GetGameObject().ActiveSelf());
    EXPECT_FALSE(picker.GetGameObject().ActiveSelf());
    // Closing by the dialog's own button is a way out without saving, so neither service call may
    // be recorded.
    EXPECT_TRUE(w.facades.Team().OnUpdateTrainingTeam.Calls().empty());
    EXPECT_TRUE(w.facades.Team().OnUpdateFavoriteCard.Calls().empty());
}

TEST(TeamEditSceneTest, TheEntrustDialogAsksBeforeItSends) {
    TeamEditWorld w;
    w.Enter();
    auto& entrust = *w.Parts().entrustDialog;
    // The left button closes the dialog, the right one confirms.
    EXPECT_EQ(entrust.GetButtonParts().leftButtonText->GetText(), "閉じる");
    EXPECT_EQ(entrust.GetButtonParts().rightButtonText->GetText(), "確認");
    Platform::Task<void> opened =
        w.Parts().teamUIPanel->GetGroupParts().fightGroup->OnClickAutoOrganization();
    w.Step();
    EXPECT_TRUE(entrust.GetGameObject().ActiveSelf());
    // Opening the dialog sends nothing by itself; the request is left to the confirmation.
    EXPECT_TRUE(w.facades.Team().OnUpdateAutoFightTeam.Calls().empty());
    // Leaves by the closing button, after which there must still be no request.
    entrust.GetButtonParts().leftButton->OnClick().Invoke();
    w.Step(60);
    EXPECT_FALSE(entrust.GetGameObject().ActiveSelf());
    EXPECT_TRUE(w.facades.Team().OnUpdateAutoFightTeam.Calls().empty());
}

// One skill object is shared by two arguments and the next is null, so the dialog is also shown
// with that part absent.
Response<Data::Shared<Data::Card::DetailData>> Detail() {
    using Data::Card::SkillData;
    const auto skill = std::make_shared<const SkillData>(1, "skill", SkillData::Type::AtkUp, true, "skill");
    return Response<Data::Shared<Data::Card::DetailData>>::Success(
        std::make_shared<const Data::Card::DetailData>(Data::Card::DetailData(
            "【card】", 60, skill, skill, nullptr, {}, "before", "after", "full_before", "full_after")));
}

TEST(TeamEditSceneTest, TheDetailOfAnyCopyOfAFavouriteMasterCardKeepsItsPicturesLoaded) {
    struct Case {
        std::int64_t uid;
        std::int32_t id;
        bool releases;
    };
    // 11 is a favourite; 14 another copy of its master card; 13 no favourite.
    const Case cases[] = {{11, 1001, false}, {14, 1001, false}, {13, 1003, true}};
    TeamEditWorld w;
    // One world serves all three cases, so the same answer has to last for several requests.
    w.facades.Card().OnGetCardDetailData.AnswerAlways(Detail());
    w.Enter();
    EXPECT_EQ(w.Screen()->FavoriteCardIDList(), (std::vector<std::int32_t>{1001, 1002, 0}));
    for (const Case& c : cases) {
        Platform::Task<void> tap = w.Screen()->CardSlotLongTap(MakeCard({c.uid, c.id, 101}));
        w.Step();
        EXPECT_TRUE(w.Parts().cardDetailDialog->GetGameObject().ActiveSelf()) << c.uid;
        EXPECT_EQ(w.Parts().cardDetailDialog->IsCloseRelese(), c.releases) << c.uid;
        // Closed and stepped before the next case, so that the next check sees a dialog opened by
        // its own tap.
        w.Parts().cardDetailDialog->Close();
        w.Step();
    }
}

TEST(TeamEditSceneTest, OnlyASuccessfulLockRefreshesTheCardLists) {
    using LockAnswer = Response<Data::Shared<Data::Card::CardData>>;
    for (const bool locks : {true, false}) {
        TeamEditWorld w;
        // The data read again after the lock holds a card the opening did not.
        Sample later;
        // Card 15 is the marker: it can reach the picker only through the second set of team data.
        later.cards.push_back({15, 1005, 101});
        // The opening takes the first answer, the refresh after a lock the second. When the lock
        // fails, the second stays unused.
        w.facades.Team().OnGetTeamEditInfo.Answer(Sample().Info());
        w.facades.Team().OnGetTeamEditInfo.Answer(later.Info());
        w.Enter();
        if (locks) {
            w.facades.Card().OnLock.Answer(LockAnswer::Success(MakeCard({13, 1003, 103})));
        } else {
            w.facades.Card().OnLock.Answer(LockAnswer::Failure(HandlingType::Retry, 10000001, "x"));
        }
        Platform::Task<void> toggle = w.Screen()->OnClickLockToggle(MakeCard({13, 1003, 103}), true);
        w.Step();
        ASSERT_EQ(w.facades.Card().OnLock.Calls().size(), 1u);
        EXPECT_EQ(std::get<0>(w.facades.Card().OnLock.Calls()[0]), 13);
        // One request from the opening, plus one more when the lock succeeds.
        EXPECT_EQ(w.facades.Team().OnGetTeamEditInfo.Calls().size(), locks ? 2u : 1u) << locks;
        // A failure leaves the loading animation to the error policy.
        EXPECT_EQ(w.LoadingShown(), !locks) << locks;
        // Opens the picker for the empty slot, so that the list it has built can be searched for
        // the marker card.
        Platform::Task<void> tap = w.Group().OnClickFavoriteFighterSlot(2);
        w.Step();
        std::vector<std::int64_t> listed;
        for (const auto& card : w.Parts().favoriteCardSelectDialog->SortCardDataList()) {
            listed.push_back(card->UID());
        }
        // The card must be listed after a success and absent after a failure, so both sides are
        // compared with locks.
        EXPECT_EQ(std::find(listed.begin(), listed.end(), 15) != listed.end(), locks) << locks;
    }
}

TEST(TeamEditSceneTest, TheBackButtonLeadsHome) {
    TeamEditWorld w;
    w.Enter();
    Platform::Task<void> back = w.Screen()->OnClickBackButton();
    // The scene change takes a number of steps, so the host runs until the name matches. The limit
    // keeps the test from hanging, and the check after it reports the name reached if the change
    // did not happen.
    w.world.Host().RunUntil([&] { return w.world.Root().CurrentSceneName() == "MYP001"; }, 300);
    EXPECT_EQ(w.world.Root().CurrentSceneName(), "MYP001");
}

}  // namespace
}  // namespace VRDA::UI::Scene::Team::HEN001::Testing
