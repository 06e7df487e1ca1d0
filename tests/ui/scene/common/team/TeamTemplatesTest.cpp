/*
 * Makes the team-editing groups and pickers from their registered layout templates and drives them
 * with generated fighters, teams and cards. Each test makes a widget, runs a frame, queues the
 * pictures it will ask for, and then finishes Initialize before looking at slots, buttons or
 * views. Where taps are tested they go to child objects found by name, so the wiring inside the
 * template is covered along with the widget. The number of fighters in the picker test comes from
 * the sample master database, which ties the template's button count to the data.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/Statement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/layout/team/TeamLayouts.h"
#include "ui/scene/common/team/FightCardSelectDialog.h"
#include "ui/scene/common/team/FightEditFighter.h"
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/scene/common/team/TeamEditTrainingGroup.h"
#include "ui/scene/common/team/TrainingEditFighter.h"
#include "ui/scene/common/team/TrainingFighterSelectDialog.h"

namespace VRDA::UI::Scene::Common::Team {
namespace {

namespace Data = Infrastructure::Data;
namespace Layouts = Layout::Team;
using Data::Team::FightTeamData;
using Data::Team::TrainingTeamData;
using Platform::Engine::GameObject;

// The registered templates, as a screen places them: their buttons reach the groups and pickers.
class TeamTemplatesTest : public UI::Testing::CardWidgetsWorld {
protected:
    // Ids run from 1 without gaps, so the fighter with id n sits at index n - 1. Names, status
    // values and resource ids are derived from the id, which lets a check on a name tell which
    // fighter was placed.
    static Data::List<Data::Team::TeamFighterData> Fighters(int count) {
        Data::List<Data::Team::TeamFighterData> fighters;
        for (int id = 1; id <= count; ++id) {
            fighters.push_back(std::make_shared<const Data::Team::TeamFighterData>(
                id, "F", "ファイター" + std::to_string(id),
                std::make_shared<const Data::Fighter::StatusData>(id, 9, 5, 0, 10, 100 * id, 10 * id, id, 0),
                "training_" + std::to_string(id), "fight_" + std::to_string(id),
                "face_" + std::to_string(id)));
        }
        return fighters;
    }
    // Orders count from 1 while the array counts from 0. A fighter id of 0 stands for an empty
    // slot, as in the middle of team 2 in the paging test.
    static Data::Shared<FightTeamData> FightTeam(std::int32_t number, std::array<std::int32_t, 3> fighters) {
        FightTeamData::Slots slots;
        for (std::int32_t i = 0; i < 3; ++i) {
            slots[i] = std::make_shared<FightTeamData::SlotData>(i + 1, fighters[i], 1'000, 50, 20, 0);
        }
        return std::make_shared<FightTeamData>(number, "", slots);
    }
    // Must run before the Initialize that asks for the pictures, because Finish runs that call
    // through with no chance to answer in between.
    void AnswerPictures(int count) {
        for (int k = 0; k < count; ++k) {
            NextPicture(Picture());
        }
    }
    static std::string Label(const Platform::UI::Text* text) { return text->GetText(); }
};

TEST_F(TeamTemplatesTest, ThePickersHoldAButtonForEverySampleFighterAndShowOnlyThoseGivenOne) {
    const auto master = Platform::Sqlite::Database::Open(
        Tests::Support::SampleDatabasePath("master").string(), Platform::Sqlite::OpenMode::ReadOnly);
    auto count = master->Prepare("SELECT COUNT(*) FROM m_fighter");
    ASSERT_TRUE(count.Step());
    const int sampleFighters = count.GetInt32(0);
    // With no fighters the pickers would be initialised with an empty list and the loop below
    // would prove nothing about filled buttons.
    ASSERT_GT(sampleFighters, 0);
    EXPECT_GE(Layouts::FIGHTER_BUTTON_COUNT, sampleFighters);

    auto& fight = Make<FightFighterSelectDialog>(Layouts::FIGHT_FIGHTER_SELECT_DIALOG);
    auto& training = Make<TrainingFighterSelectDialog>(Layouts::TRAINING_FIGHTER_SELECT_DIALOG);
    // These two sizes are asserted, not just expected, because the loop below indexes both lists
    // up to FIGHTER_BUTTON_COUNT.
    ASSERT_EQ(fight.GetPickerParts().selectFighterButtonList.size(),
              static_cast<std::size_t>(Layouts::FIGHTER_BUTTON_COUNT));
    ASSERT_EQ(training.FighterButtons().size(), static_cast<std::size_t>(Layouts::FIGHTER_BUTTON_COUNT));
    Host().Step();
    // The fight picker's shadow pictures, then every face, for the sample world's number of fighters.
    AnswerPictures(2 * sampleFighters);
    EXPECT_TRUE(Finish(fight.Initialize(Fighters(sampleFighters))).Result());
    // The training picker gets one picture for each fighter, half of what the fight picker was
    // given.
    AnswerPictures(sampleFighters);
    EXPECT_TRUE(Finish(training.Initialize(Fighters(sampleFighters))).Result());
    // The braces copy both button lists, but the elements are pointers, so the widgets checked are
    // the real ones. With n fighters, buttons 0 to n - 1 must be active and the rest hidden.
    for (const auto& buttons : {fight.GetPickerParts().selectFighterButtonList, training.FighterButtons()}) {
        for (int k = 0; k < Layouts::FIGHTER_BUTTON_COUNT; ++k) {
            EXPECT_EQ(buttons[k]->GetGameObject().ActiveSelf(), k < sampleFighters) << k;
        }
    }

    // A tap on a button's face reaches the picker: the fight picker's OK follows the choice.
    fight.StartFighterSelect(Fighters(1)[0], {1, 0, 0});
    Host().Step(30);
    EXPECT_FALSE(fight.GetButtonParts().rightButton->Interactable());
    // Button 1 belongs to fighter 2, who is not the fighter of the slot. Choosing him is therefore
    // a real change and may enable the OK button.
    Host().Tap(*fight.GetPickerParts().selectFighterButtonList[1]->GetGameObject().Find("Face"));
    Host().Step(2);
    // Stops the test before the next line would read through a null choice.
    ASSERT_NE(fight.SelectFighterData(), nullptr);
    EXPECT_EQ(fight.SelectFighterData()->ID(), 2);
    EXPECT_TRUE(fight.GetButtonParts().rightButton->Interactable());
}

TEST_F(TeamTemplatesTest, TheFightGroupPagesByItsArrowsAndItsSlotsReportTaps) {
    auto& group = Make<TeamEditFightGroup>(Layouts::TEAM_EDIT_FIGHT_GROUP);
    Host().Step();
    // Three pictures are queued for three fighters, although the two teams fill five slots between
    // them.
    AnswerPictures(3);
    const auto edit = std::make_shared<const Data::Team::FightEditData>(
        Data::List<FightTeamData>{FightTeam(1, {1, 2, 3}), FightTeam(2, {3, 0, 1})}, 1);
    Finish(group.Initialize(edit, Fighters(3), {}, true));
    const auto& parts = group.GetParts();
    EXPECT_EQ(Label(parts.teamText), "Team1");
    ASSERT_EQ(parts.pageIndicator->PageImages().size(), 2u);
    EXPECT_EQ(parts.pageIndicator->PageIdx(), 0);
    // Slots of both teams must be reachable from the start, including those of the team that is
    // not on top. Team and order count from 1, whereas PageIdx counts from 0.
    for (std::int32_t team : {1, 2}) {
        for (std::int32_t order : {1, 2, 3}) {
            EXPECT_NE(group.SlotWidget(team, order), nullptr) << team << " " << order;
        }
    }
    EXPECT_EQ(group.SlotWidget(1, 2)->GetParts().nameText->GetText(), "ファイター2");
    EXPECT_FALSE(group.SlotWidget(2, 2)->GetParts().fighterEnableObj->ActiveSelf());
    EXPECT_TRUE(group.SlotWidget(2, 2)->GetParts().fighterDisableObj->ActiveSelf());
    EXPECT_TRUE(group.SlotWidget(1, 1)->GetParts().cardDisableObj->ActiveSelf());

    std::vector<std::int32_t> tapped;
    // An empty slot may hand over a null fighter, so the callback records 0 for it instead of
    // reading its id.
    group.RegisterFightFighterSlotCallback([&tapped](TeamEditFightGroup::FighterRecord fighter,
                                                     std::vector<std::int32_t>) -> Platform::Task<void> {
        tapped.push_back(fighter ? fighter->ID() : 0);
        co_return;
    });
    Host().Tap(*group.GetGameObject().Find("RightArrow"));
    // Both conditions are needed. Just after the tap the scroll may not have begun, and a check of
    // IsMoving alone could end the wait while Team1 is still on top.
    Host().RunUntil([&group] {
        return !group.GetParts().infiniteScroll->IsMoving() &&
               group.GetParts().teamText->GetText() == "Team2";
    });
    EXPECT_EQ(Label(parts.teamText), "Team2");
    EXPECT_EQ(parts.pageIndicator->PageIdx(), 1);
    EXPECT_EQ(group.TopTeamNum(), 2);
    Host().Step(2);
    // Slot 1 holds fighter 3 in team 2 but fighter 1 in team 1, so the recorded 3 also proves that
    // the tap was answered by the team now on top.
    Host().Tap(*group.SlotWidget(2, 1)->GetGameObject().Find("Fighter/Button"));
    Host().Step(2);
    EXPECT_EQ(tapped, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(group.SlotNum(), 1);
}

TEST_F(TeamTemplatesTest, TheTrainingGroupShowsItsTeamsAndTheCardPickerMakesTwentyEightViews) {
    auto& group = Make<TeamEditTrainingGroup>(Layouts::TEAM_EDIT_TRAINING_GROUP);
    Host().Step();
    AnswerPictures(2);
    TrainingTeamData::Slots slots;
    for (std::int32_t i = 0; i < 3; ++i) {
        // Slots 1 and 2 get fighters 1 and 2, and the third gets 0. That one empty slot is enough
        // for IsTeamEnable to answer false below.
        slots[i] = std::make_shared<TrainingTeamData::SlotData>(i + 1, i == 2 ? 0 : i + 1);
    }
    const auto edit = std::make_shared<const Data::Team::TrainingEditData>(
        Data::List<TrainingTeamData>{std::make_shared<TrainingTeamData>(1, "", slots)}, 1);
    Finish(group.Initialize(edit, Fighters(2)));
    EXPECT_EQ(Label(group.GetParts().teamText), "Team1");
    EXPECT_EQ(group.SlotWidget(1, 2)->GetParts().nameText->GetText(), "ファイター2");
    EXPECT_TRUE(group.SlotWidget(1, 3)->GetParts().disableObj->ActiveSelf());
    EXPECT_FALSE(group.IsTeamEnable());

    auto& picker = Make<FightCardSelectDialog>(Layouts::FIGHT_CARD_SELECT_DIALOG);
    Host().Step();
    FightCardSelectDialog::Cards cards;
    // Forty cards are more than the 28 views, which shows that the views are a fixed set and not
    // one per card.
    for (std::int64_t uid = 1; uid <= 40; ++uid) {
        Data::Team::EditCardData::Fields fields;
        fields.card.uid = uid;
        fields.card.fighterId = 1;
        fields.card.awakeningBeforeIconResourceId = "icon_" + std::to_string(uid);
        cards.push_back(std::make_shared<const Data::Team::EditCardData>(std::move(fields)));
    }
    AnswerPictures(40);
    EXPECT_TRUE(Finish(picker.Initialize(cards)).Result());
    EXPECT_EQ(picker.IconViews().size(), 28u);
    // No fighter is given, and all forty cards stay in the list. No card is chosen either, so the
    // OK button has to start disabled.
    picker.StartFighterSelect(nullptr, {}, FightTeamData::SlotData(1, 0, 0, 0, 0, 0));
    Host().Step(30);
    EXPECT_EQ(picker.ShowCardDataList().size(), 40u);
    EXPECT_FALSE(picker.GetButtonParts().rightButton->Interactable());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Team
