/*
 * Puts the two team groups and their fighter pickers into a small scene registered by the test,
 * and swaps one fighter in each team against the sample server. The scene component fetches the
 * team data, fills the widgets, wires the callbacks and only then reports ready; the test taps
 * through the host and polls the component's public fields to learn how far things have come. A
 * choice in a picker becomes a request, a successful answer is written back into the group, and
 * the sent slots are kept. A second fetch at the end must return those same slots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/api/ITeamApi.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "ui/api/GameApiManager.h"
#include "ui/layout/team/TeamLayouts.h"
#include "ui/scene/common/team/FightEditFighter.h"
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/scene/common/team/TeamEditTrainingGroup.h"
#include "ui/scene/common/team/TrainingEditFighter.h"
#include "ui/scene/common/team/TrainingFighterSelectDialog.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

namespace Data = Infrastructure::Data;
namespace TeamUi = UI::Scene::Common::Team;
namespace Layouts = UI::Layout::Team;
using Platform::Engine::GameObject;
// Registration and scene change both go by this name, so they have to share it.
constexpr const char* TEAM_SCENE = "TeamWalk";

// Scales width and height alike and leaves depth at 1. The new object becomes a child of the given
// parent, so the position is relative to that parent's anchor.
GameObject* Place(const char* name, GameObject& parent, Platform::Engine::Vector2 position, float scale) {
    GameObject* object = Platform::Engine::Templates::Instantiate(name, &parent);
    object->GetRectTransform()->SetAnchoredPosition(position);
    object->GetTransform().SetLocalScale({scale, scale, 1});
    return object;
}

// A scene of the test's own that does what a team screen does: the player's team data through both groups
// and the pickers, a slot's tap opening its picker, the choice sent and its answer shown.
class TeamScene final : public Platform::Engine::Component {
public:
    // Stays null when the fetch fails. The test holds pointers and references into these records,
    // so the data must not be replaced while it runs; the second fetch therefore has a field of
    // its own.
    std::shared_ptr<const Data::Team::TeamEditInfoData> info;
    // Turning non-null is the sign the test waits for after Refetch.
    std::shared_ptr<const Data::Team::TeamEditInfoData> refetched;
    // The four widget pointers are null until Run has its data. They point at components on
    // objects placed under the canvas and do not own them.
    TeamUi::TeamEditFightGroup* fightGroup = nullptr;
    TeamUi::TeamEditTrainingGroup* trainingGroup = nullptr;
    TeamUi::FightFighterSelectDialog* fightPicker = nullptr;
    TeamUi::TrainingFighterSelectDialog* trainingPicker = nullptr;
    bool fightPickerReady = false;
    bool trainingPickerReady = false;
    // Set on both ways out of Run, so that a failed fetch ends the test's wait too; info tells the
    // two cases apart.
    bool ready = false;
    // The slots as they went into the request, kept to be compared with what the server returns
    // later.
    std::vector<TeamUi::ResultFightSlotData> fightSent;
    std::vector<std::int32_t> trainingSent;
    // Means that an answer came, not that it was a success. A refused update also ends the wait
    // and is then caught by the comparisons that follow.
    bool fightAnswered = false;
    bool trainingAnswered = false;

    // On failure refetched stays null, and the test's wait for it runs out and fails there.
    Platform::Engine::OwnedTask<void> Refetch() {
        auto fetching = Api().GetTeamEditInfo();
        auto fetched = co_await fetching;
        if (fetched.IsSuccess()) {
            refetched = fetched.Data();
        }
    }

protected:
    void Start() override { Run(); }

private:
    static Infrastructure::Api::ITeamApi& Api() { return UI::Project::SceneRoot::I()->Api()->TeamApi(); }

    // Works in a fixed order: data, widgets, their initialisation one after the other, callbacks,
    // and ready last. Setting ready earlier would let the test tap a slot whose callback is not
    // registered yet.
    Platform::Engine::OwnedTask<void> Run() {
        auto fetching = Api().GetTeamEditInfo();
        auto fetched = co_await fetching;
        if (!fetched.IsSuccess()) {
            ready = true;
            co_return;
        }
        info = fetched.Data();
        GameObject& canvas = GetGameObject();
        // The groups stand side by side, 480 to either side of the middle and shrunk to 0.55, so
        // that the slots of both can be tapped. The pickers sit in the middle at full size.
        fightGroup = Place(Layouts::TEAM_EDIT_FIGHT_GROUP, canvas, {-480, 0}, 0.55f)
                         ->GetComponent<TeamUi::TeamEditFightGroup>();
        trainingGroup = Place(Layouts::TEAM_EDIT_TRAINING_GROUP, canvas, {480, 0}, 0.55f)
                            ->GetComponent<TeamUi::TeamEditTrainingGroup>();
        fightPicker = Place(Layouts::FIGHT_FIGHTER_SELECT_DIALOG, canvas, {0, 0}, 1)
                          ->GetComponent<TeamUi::FightFighterSelectDialog>();
        trainingPicker = Place(Layouts::TRAINING_FIGHTER_SELECT_DIALOG, canvas, {0, 0}, 1)
                             ->GetComponent<TeamUi::TrainingFighterSelectDialog>();
        auto fightShown =
            fightGroup->Initialize(info->FightEditData(), info->FighterDataList(), info->CardList(), false);
        co_await fightShown;
        auto trainingShown = trainingGroup->Initialize(info->TrainingEditData(), info->FighterDataList());
        co_await trainingShown;
        auto fightPicking = fightPicker->Initialize(info->FighterDataList());
        // A picker that fails to initialise does not stop the scene; the result is kept for the
        // test to report.
        fightPickerReady = co_await fightPicking;
        auto trainingPicking = trainingPicker->Initialize(info->FighterDataList());
        trainingPickerReady = co_await trainingPicking;

        // The callback only starts the selection and returns a finished task. The test learns that
        // the picker has come up by polling Opened. Capturing this is fine as long as the groups
        // live under the same canvas object as this component.
        fightGroup->RegisterFightFighterSlotCallback(
            [this](TeamUi::TeamEditFightGroup::FighterRecord fighter,
                   std::vector<std::int32_t> ids) -> Platform::Task<void> {
                fightPicker->StartFighterSelect(std::move(fighter), ids);
                return Platform::Tasks::CompletedTask();
            });
        // The two pickers send at different moments: the fight picker when its right button is
        // pressed, the training picker as soon as a fighter is tapped.
        fightPicker->RegisterClickRightButtonCallback([this] { return SendFight(); });
        trainingGroup->RegisterTrainingFighterSlotCallback(
            [this](std::int32_t fighter, std::vector<std::int32_t> ids) -> Platform::Task<void> {
                trainingPicker->StartFighterSelect(fighter, ids);
                return Platform::Tasks::CompletedTask();
            });
        trainingPicker->RegisterFighterButtonCallback([this](std::int32_t id) { return SendTraining(id); });
        // This button closes the training picker without sending anything.
        trainingPicker->RegisterClickButtonCallback([this]() -> Platform::Task<void> {
            trainingPicker->Close();
            return Platform::Tasks::CompletedTask();
        });
        ready = true;
    }

    // The group works out all three slots that result from the picked fighter, and the whole team
    // is sent, not just the changed slot. A fighter must have been selected, since the selection
    // is dereferenced at once.
    Platform::Task<void> SendFight() {
        fightSent = fightGroup->GetChangedFighterTeam(fightPicker->SelectFighterData()->ID());
        // Refers to the member, not to a local copy, so it stays valid across the wait. Indexes 0
        // to 2 need a result of three slots.
        const auto& s = fightSent;
        auto sending = Api().UpdateFightTeam(fightGroup->TopTeamNum(), s[0].FighterId, s[0].CardUid,
                                             s[1].FighterId, s[1].CardUid, s[2].FighterId, s[2].CardUid);
        auto sent = co_await sending;
        // The group takes the server's answer rather than the slots that were sent. On a failure
        // it keeps the old team and the picker stays open.
        if (sent.IsSuccess()) {
            fightGroup->SetTeam(sent.Data());
            fightPicker->Close();
        }
        // Comes after SetTeam, so a test that sees the flag already finds the new name in the
        // slot.
        fightAnswered = true;
    }

    // Same course as SendFight, but the fighter arrives as an argument and the request carries
    // only fighter ids, no cards.
    Platform::Task<void> SendTraining(std::int32_t fighterId) {
        trainingSent = trainingGroup->GetChangedFighterTeam(fighterId);
        const auto& s = trainingSent;
        auto sending = Api().UpdateTrainingTeam(trainingGroup->TopTeamNum(), s[0], s[1], s[2]);
        auto sent = co_await sending;
        if (sent.IsSuccess()) {
            trainingGroup->SetTeam(sent.Data());
            trainingPicker->Close();
        }
        trainingAnswered = true;
    }
};

TeamScene* Scene() {
    return GameObject::FindObjectOfType<TeamScene>();
}

// The fighter a slot's tap should swap in: one outside the team, else the one in another slot.
std::size_t ChoiceFor(const Data::List<Data::Team::TeamFighterData>& fighters,
                      const std::vector<std::int32_t>& team, std::int32_t slotFighter) {
    // Fighters 101 to 104 with a team of 101, 102 and 103 give index 3, the first one outside the
    // team.
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        if (std::find(team.begin(), team.end(), fighters[i]->ID()) == team.end()) {
            return i;
        }
    }
    // Reached when the whole roster is in the team. With 101, 102 and 103 and a slot holding 101
    // the result is index 1, so the tap makes two slots trade fighters.
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        if (fighters[i]->ID() != slotFighter) {
            return i;
        }
    }
    // Left for an empty list, or one holding nobody but the slot's own fighter. The test asks for
    // at least three fighters before it calls this.
    return 0;
}

// Serves fight and training teams alike, since both list slots that know their fighter's id. The
// ids keep the list's order, so the first one belongs to the first slot.
template <class Team>
std::vector<std::int32_t> IdsOf(const Team& team) {
    std::vector<std::int32_t> ids;
    for (const auto& slot : team.SlotList()) {
        ids.push_back(slot->FighterID());
    }
    return ids;
}

// A picker still growing, say at scale 0.9, is not open yet; tapping it then could miss a button
// that has not reached its place.
bool Opened(const UI::Common::DialogBase& dialog) {
    return dialog.GetGameObject().ActiveInHierarchy() &&
           dialog.DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
}

TEST(TeamWalkTest, ThePlayersTeamsFillTheGroupsAndASwapThroughEachPickerIsSentAndKept) {
    ClientWorld world;
    ASSERT_TRUE(world.WalkNewPlayerToLogin()) << "stopped at " << world.Scene() << "\n" << world.Logged();
    // The scene is registered before the change to it is asked for. Its component goes onto the
    // canvas object itself, because Run uses its own object as the parent of the widgets.
    Platform::Engine::SceneManager::RegisterScene(TEAM_SCENE, [] {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        canvas->AddComponent<TeamScene>();
    });
    // Held to the end of the test; the component's ready flag is what is waited on.
    const auto change = UI::Project::SceneRoot::I()->ChangeScene(TEAM_SCENE);
    ASSERT_TRUE(world.Until([] { return Scene() != nullptr && Scene()->ready; })) << world.Logged();
    ASSERT_TRUE(world.Reveal());
    TeamScene& scene = *Scene();
    // Needed in addition to ready, which a failed fetch sets as well.
    ASSERT_NE(scene.info, nullptr) << world.Logged();
    const auto& fighters = scene.info->FighterDataList();
    ASSERT_GE(fighters.size(), 3u) << "the sample player starts with fighters";
    EXPECT_TRUE(scene.fightPickerReady) << world.Logged();
    EXPECT_TRUE(scene.trainingPickerReady) << world.Logged();

    // The real records fit the groups: every slot of the shown fight team has its widget, named after its
    // fighter and with its card's level.
    const std::int32_t fightTeam = scene.fightGroup->TopTeamNum();
    ASSERT_GT(fightTeam, 0);
    const auto* shown = TeamUi::FindTeam(scene.info->FightEditData()->TeamList(), fightTeam);
    ASSERT_NE(shown, nullptr);
    for (const auto& slot : shown->SlotList()) {
        const TeamUi::FightEditFighter* widget = scene.fightGroup->SlotWidget(fightTeam, slot->Order());
        ASSERT_NE(widget, nullptr) << slot->Order();
        // Fighter and card are checked separately, as a slot may have a fighter but no card. An
        // empty slot must show its fighter part switched off.
        EXPECT_EQ(widget->GetParts().fighterEnableObj->ActiveSelf(), !slot->IsEmptyFighter())
            << slot->Order();
        if (!slot->IsEmptyCard()) {
            ASSERT_NE(widget->CardData(), nullptr) << slot->Order();
            EXPECT_EQ(Read(widget->GetParts().cardLevelText), std::to_string(widget->CardData()->Level()));
        }
    }

    // The fight team: slot 1 tapped, another fighter chosen in its picker, OK.
    const std::vector<std::int32_t> fightIds = IdsOf(*shown);
    // The result indexes both the fighter list and the picker's buttons, so the two have to be in
    // the same order. The same holds for the training choice further down.
    const std::size_t fightChoice = ChoiceFor(fighters, fightIds, fightIds[0]);
    world.Host().Step(2);
    world.Host().Tap(*scene.fightGroup->SlotWidget(fightTeam, 1)->GetGameObject().Find("Fighter/Button"));
    ASSERT_TRUE(world.Until([&scene] { return Opened(*scene.fightPicker); }));
    world.Host().Tap(
        *scene.fightPicker->GetPickerParts().selectFighterButtonList[fightChoice]->GetGameObject().Find(
            "Face"));
    // The tap on a face only selects; nothing is sent until the right button is tapped, so the
    // selection can be checked in between.
    world.Host().Step(2);
    ASSERT_NE(scene.fightPicker->SelectFighterData(), nullptr);
    EXPECT_EQ(scene.fightPicker->SelectFighterData()->ID(), fighters[fightChoice]->ID());
    world.Host().Tap(scene.fightPicker->GetButtonParts().rightButton->GetGameObject());
    ASSERT_TRUE(world.Until([&scene] { return scene.fightAnswered; })) << world.Logged();
    ASSERT_EQ(scene.fightSent.size(), 3u);
    EXPECT_EQ(scene.fightSent[0].FighterId, fighters[fightChoice]->ID());
    // The name changes only through SetTeam after a success, so this also shows that the server
    // accepted the team.
    EXPECT_EQ(Read(scene.fightGroup->SlotWidget(fightTeam, 1)->GetParts().nameText),
              fighters[fightChoice]->FullName());

    // The training team: slot 1 tapped, another fighter tapped in its picker, sent at once.
    const std::int32_t trainingTeam = scene.trainingGroup->TopTeamNum();
    ASSERT_GT(trainingTeam, 0);
    const auto* training = TeamUi::FindTeam(scene.info->TrainingEditData()->TeamList(), trainingTeam);
    ASSERT_NE(training, nullptr);
    const std::vector<std::int32_t> trainingIds = IdsOf(*training);
    const std::size_t trainingChoice = ChoiceFor(fighters, trainingIds, trainingIds[0]);
    // The fight picker lies in the middle at full size and could take the tap meant for the
    // training slot, so it has to be gone first.
    world.Until([&scene] { return !scene.fightPicker->GetGameObject().ActiveInHierarchy(); });
    world.Host().Tap(*scene.trainingGroup->SlotWidget(trainingTeam, 1)->GetGameObject().Find("Button"));
    ASSERT_TRUE(world.Until([&scene] { return Opened(*scene.trainingPicker); }));
    world.Host().Tap(*scene.trainingPicker->FighterButtons()[trainingChoice]->GetGameObject().Find("Face"));
    ASSERT_TRUE(world.Until([&scene] { return scene.trainingAnswered; })) << world.Logged();
    ASSERT_EQ(scene.trainingSent.size(), 3u);
    // The first id must be the tapped fighter, because the picker was opened from slot 1.
    EXPECT_EQ(scene.trainingSent[0], fighters[trainingChoice]->ID());

    // The next read shows both swaps.
    const auto refetch = scene.Refetch();
    ASSERT_TRUE(world.Until([&scene] { return scene.refetched != nullptr; })) << world.Logged();
    const auto* fightAfter = TeamUi::FindTeam(scene.refetched->FightEditData()->TeamList(), fightTeam);
    ASSERT_NE(fightAfter, nullptr);
    // Rebuilds the pairs of fighter and card in slot order, so the comparison covers the cards as
    // well as the fighters and would notice two slots stored the wrong way round.
    std::vector<TeamUi::ResultFightSlotData> stored;
    for (const auto& slot : fightAfter->SlotList()) {
        stored.emplace_back(slot->FighterID(), slot->CardUID());
    }
    EXPECT_EQ(stored, scene.fightSent);
    const auto* trainingAfter =
        TeamUi::FindTeam(scene.refetched->TrainingEditData()->TeamList(), trainingTeam);
    ASSERT_NE(trainingAfter, nullptr);
    EXPECT_EQ(IdsOf(*trainingAfter), scene.trainingSent);
}

}  // namespace
}  // namespace VRDA::EndToEnd
