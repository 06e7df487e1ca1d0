/*
 * Checks the battle organization panel by building it from its layout, feeding it hand-made team
 * and fight data and reading back the texts, pictures and active flags. The builders Info, Rivals
 * and Fight put distinct numbers into the data, so that each one can be recognised when it shows
 * up on the panel. Each test makes one panel and initializes it, in most cases several times over,
 * so later checks also cover what an earlier initialization left behind. Initialize returns a
 * task, which Finish has to run to its end before the parts are read.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "domain/system/Datetime.h"
#include "infrastructure/data/event/TrespassingFightData.h"
#include "infrastructure/data/fight/EnemyFighterDetailData.h"
#include "infrastructure/data/fight/FightInfoData.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/layout/battle/FightListLayouts.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"

namespace VRDA::UI::Scene::Battle::BAT001::UI {
namespace {

namespace Data = Infrastructure::Data;
using Data::Fight::FightInfoData;
using Data::Team::FightTeamData;
using Platform::Engine::GameObject;
template <class T>
using R = Infrastructure::Response::Response<T>;
using Attribute = Data::Card::CardData::Attribute;

// One team slot as the tests write it. A 0 stands for nothing there: {2, 0} is a fighter without a
// card and {0, 0} an empty slot.
struct Slot {
    std::int32_t fighter;
    std::int64_t card;
};

// Builds edit data holding one team, number 2, with the three slots given. Initialize has to be
// asked for team 2 to find it; any other number is missing from the list.
Data::Shared<Data::Team::TeamEditInfoData> Info(std::array<Slot, 3> slots) {
    FightTeamData::Slots list;
    for (std::int32_t i = 0; i < 3; ++i) {
        // Slot numbers start at 1 while the array starts at 0, hence i + 1.
        list[i] =
            std::make_shared<FightTeamData::SlotData>(i + 1, slots[i].fighter, 100, 10, 1, slots[i].card);
    }
    Data::List<Data::Team::TeamFighterData> fighters;
    // Fighters 1 to 3 exist whatever the slots say. The first status value is id + 4, so fighter 3
    // carries 7, the number the badge check looks for.
    for (std::int32_t id = 1; id <= 3; ++id) {
        fighters.push_back(std::make_shared<const Data::Team::TeamFighterData>(
            id, "F", "Fighter",
            std::make_shared<const Data::Fighter::StatusData>(id + 4, 9, 5, 0, 10, 100, 10, 1, 0), "",
            "edit_" + std::to_string(id), "face"));
    }
    return std::make_shared<const Data::Team::TeamEditInfoData>(
        nullptr,
        std::make_shared<const Data::Team::FightEditData>(
            Data::List<FightTeamData>{std::make_shared<FightTeamData>(2, "", list)}, 2),
        nullptr, std::move(fighters), Data::List<Data::Team::EditCardData>{}, 100);
}

// Makes one rival per entry of hps, in the same order, with picture names counted up from rival_0.
Data::List<Data::Fight::EnemyFighterDetailData> Rivals(std::vector<std::int32_t> hps) {
    Data::List<Data::Fight::EnemyFighterDetailData> rivals;
    int k = 0;
    for (std::int32_t hp : hps) {
        rivals.push_back(std::make_shared<const Data::Fight::EnemyFighterDetailData>(
            "E", 1, hp, 10, 10, "", "icon", "rival_" + std::to_string(k++)));
    }
    return rivals;
}

// An ordinary fight with two rivals, one at 0 HP and one at 1, to sit on both sides of the dimming
// rule. The 30 comes back in the recommended rank text and the 12 as the "-12" on the start
// button.
Data::Shared<FightInfoData> Fight(std::int32_t hp, std::int32_t hpMax,
                                  FightInfoData::Difficulty difficulty = FightInfoData::Difficulty::Hard) {
    return std::make_shared<const FightInfoData>(9, 30, hp, hpMax, 12, Attribute::Vital, difficulty,
                                                 FightInfoData::State::NotClear, Rivals({0, 1}), 2);
}

class FightOrganizationPanelTest : public ::VRDA::UI::Testing::CardWidgetsWorld {
protected:
    // The sprite answer is set before the panel is made, so that every picture it asks for, then
    // or in Initialize, gets a result. One frame then runs before the test touches the panel.
    FightOrganizationUIPanel& Panel() {
        world.Facades().Asset().OnGetSprite.AnswerAlways(R<Sprite>::Success(Picture()));
        auto& panel = Make<FightOrganizationUIPanel>(Layout::Battle::FIGHT_ORGANIZATION_PANEL);
        Host().Step();
        return panel;
    }
    // The warned state is three things at once: the warning and the filter show and the button
    // cannot be pressed. If just one of them is missing, this answers false.
    static bool Warned(const FightStartButton& button) {
        return button.GetParts().waring->ActiveSelf() && button.GetParts().filter->ActiveSelf() &&
               !button.GetParts().button->Interactable();
    }
};

TEST_F(FightOrganizationPanelTest, TheStartButtonWarnsWhileASlotLacksAFighterOrACard) {
    auto& panel = Panel();
    const auto& parts = panel.GetOrganizationParts();
    // Only the second slot varies: complete, without a card, without a fighter.
    const struct {
        std::array<Slot, 3> slots;
        bool warned;
    } cases[] = {{{{{1, 11}, {2, 12}, {3, 13}}}, false},
                 {{{{1, 11}, {2, 0}, {3, 13}}}, true},
                 {{{{1, 11}, {0, 0}, {3, 13}}}, true}};
    // The same panel takes all the cases in turn, so the warning must switch on after a clean
    // start. The empty slot comes last because the checks below the loop read what it left.
    for (const auto& c : cases) {
        ASSERT_TRUE(Finish(panel.Initialize(Info(c.slots), Fight(0, 500), 2,
                                            Data::Fight::ListInfoData::DayOfTheWeek::Tuesday, true))
                        .Result());
        EXPECT_EQ(Warned(*parts.fightStartButton), c.warned) << c.slots[1].fighter << "/" << c.slots[1].card;
    }
    // The last team's second slot is empty: its placeholder shows, with no picture and no badge.
    EXPECT_TRUE(parts.characterNoSelectList[1]->ActiveSelf());
    EXPECT_FALSE(parts.characterImageList[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.characterRankList[1]->ActiveSelf());
    // Index 2 is the third slot with fighter 3, whose status value is 3 + 4 = 7.
    EXPECT_EQ(parts.characterRankTextList[2]->GetText(), "7");
    EXPECT_EQ(parts.fightStartButton->GetParts().point->GetText(), "-12");
    EXPECT_EQ(parts.recommendationRankText->GetText(), "推奨ＲＡＮＫ 30");
    EXPECT_EQ(parts.cpuTeamHpText->GetText(), "ＨＰ 0/500");
    // The rival without HP is dimmed, the one with 1 is not.
    EXPECT_TRUE(parts.characterCpuFilterList[0]->ActiveSelf());
    EXPECT_FALSE(parts.characterCpuFilterList[1]->ActiveSelf());
    // Fight defaults to Hard, whose plate is at index 2, and the cases pass Tuesday, whose plate
    // is at index 1.
    EXPECT_EQ(parts.difficultyImage->GetSprite(), parts.difficultyList[2]);
    EXPECT_EQ(parts.dayOfTheWeekImage->GetSprite(), parts.dayOfTheWeekList[1]);

    // Day and difficulty 0 leave the plates as they were.
    ASSERT_TRUE(Finish(panel.Initialize(Info({{{1, 11}, {2, 12}, {3, 13}}}),
                                        Fight(1, 2, FightInfoData::Difficulty::None), 2,
                                        Data::Fight::ListInfoData::DayOfTheWeek::Non, true))
                    .Result());
    // Still the Hard and Tuesday plates from the loop above, although the fight now has neither a
    // difficulty nor a day.
    EXPECT_EQ(parts.difficultyImage->GetSprite(), parts.difficultyList[2]);
    EXPECT_EQ(parts.dayOfTheWeekImage->GetSprite(), parts.dayOfTheWeekList[1]);

    // A team the list lacks answers false.
    EXPECT_FALSE(Finish(panel.Initialize(Info({{{1, 11}, {2, 12}, {3, 13}}}), Fight(1, 2), 4,
                                         Data::Fight::ListInfoData::DayOfTheWeek::Monday, true))
                     .Result());
}

// Covers the two static calculations on plain numbers first, then the same values as they appear
// on a panel.
TEST_F(FightOrganizationPanelTest, TheRivalBarWidthAndTheCountdown) {
    const struct {
        std::int32_t hp, hpMax;
        float width;
    } bars[] = {{0, 500, 0}, {500, 500, 715}, {0, 0, 0}, {250, 500, 357.5F}};
    // Half of the HP gives 715 * 250 / 500 = 357.5. The 0/0 row demands a width of 0 where a plain
    // division would have no value. These widths have exact float forms, so EXPECT_EQ can compare
    // them.
    for (const auto& b : bars) {
        EXPECT_EQ(FightOrganizationUIPanel::HpMeterWidth(715, b.hp, b.hpMax), b.width)
            << b.hp << "/" << b.hpMax;
    }
    // The span is 1 day, 2 hours, 3 minutes and 4 seconds; the text shows the hours within the day
    // and drops the day itself.
    EXPECT_EQ(FightOrganizationUIPanel::LimitTimeText(Platform::TimeSpan(1, 2, 3, 4)), "残り時間 02:03:04");

    auto& panel = Panel();
    const auto& parts = panel.GetOrganizationParts();
    ASSERT_TRUE(Finish(panel.Initialize(Info({{{1, 11}, {2, 12}, {3, 13}}}), Fight(500, 500), 2,
                                        Data::Fight::ListInfoData::DayOfTheWeek::Monday, true))
                    .Result());
    EXPECT_EQ(parts.cpuTeamHpMeter->SizeDelta().x, 715);

    // An intrusion that already ended shows no time left at once, under its level's title.
    const Platform::DateTime now = Domain::System::Datetime::Now();
    // The end lies five seconds back, so the remaining time is negative and must show as zero. The
    // 4 returns in the title and the 7 as the "-7" on the button.
    const auto past = std::make_shared<const Data::Event::TrespassingFightData>(
        9, 4, 30, 10, 20, 7, Attribute::Brave, now - Platform::TimeSpan(0, 0, 5), Rivals({5}));
    // This overload takes the intrusion and no day of the week. The panel showed an ordinary fight
    // just before, so the two button groups have to change places.
    ASSERT_TRUE(Finish(panel.Initialize(Info({{{1, 11}, {2, 12}, {3, 13}}}), past, 2)).Result());
    Host().Step();
    EXPECT_EQ(parts.limitTImeText->GetText(), "残り時間 00:00:00");
    EXPECT_EQ(parts.fightTitleText->GetText(), "<size=55>乱入レベル</size> <size=66.67>4</size>");
    EXPECT_TRUE(parts.buttonGroupIncursion->ActiveSelf());
    EXPECT_FALSE(parts.buttonGroup->ActiveSelf());
    EXPECT_EQ(parts.incursionFightStartButton->GetParts().point->GetText(), "-7");

    // A running countdown, then the panel destroyed: it ends without error.
    const auto running = std::make_shared<const Data::Event::TrespassingFightData>(
        9, 4, 30, 10, 20, 7, Attribute::Brave, now + Platform::TimeSpan(1, 2, 3, 4), Rivals({5}));
    ASSERT_TRUE(Finish(panel.Initialize(Info({{{1, 11}, {2, 12}, {3, 13}}}), running, 2)).Result());
    Host().Step();
    // The text is compared only up to the tens of seconds, because the clock moves on after now
    // was taken. Anything from 02:03:04 down to 02:03:00 passes.
    EXPECT_EQ(parts.limitTImeText->GetText().substr(0, std::string("残り時間 02:03:0").size()),
              "残り時間 02:03:0");
    // The panel goes while its countdown still has a day to run. The three frames after it give
    // the waiting countdown a chance to wake up and find its panel gone.
    Platform::Engine::Destroy(&panel.GetGameObject());
    Host().Step(3);
}

// Each button must hand its own type to the one registered callback.
TEST_F(FightOrganizationPanelTest, ButtonsReachTheOwnerAsTheirTypes) {
    auto& panel = Panel();
    std::vector<FightOrganizationUIPanel::BUTTONTYPE> seen;
    panel.RegisterOnClickButtonTypeCallBack(
        [&seen](FightOrganizationUIPanel::BUTTONTYPE type) -> Platform::Task<void> {
            seen.push_back(type);
            return Platform::Tasks::CompletedTask();
        });
    // The team is complete because a warned start button is not interactable.
    ASSERT_TRUE(Finish(panel.Initialize(Info({{{1, 11}, {2, 12}, {3, 13}}}), Fight(1, 2), 2,
                                        Data::Fight::ListInfoData::DayOfTheWeek::Monday, true))
                    .Result());
    for (const char* name : {"Center/Buttons/OrganizationConFirmationButton", "Center/Buttons/DetailsButton",
                             "Center/Buttons/CancelButton"}) {
        // The click event is invoked directly on the button found by its path, so no touch
        // position or frame is involved. A renamed node in the layout breaks this line.
        panel.GetGameObject().Find(name)->GetComponent<Platform::UI::Button>()->OnClick().Invoke();
    }
    panel.GetOrganizationParts().fightStartButton->GetParts().button->OnClick().Invoke();
    // Gives handlers that run as tasks two frames to reach the callback before the list is read.
    Host().Step(2);
    using T = FightOrganizationUIPanel::BUTTONTYPE;
    // Comparing the whole list checks the order and also that no click was reported twice.
    EXPECT_EQ(seen, (std::vector<T>{T::OrganizationConFirmation, T::Details, T::Cancel, T::FightStart}));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
