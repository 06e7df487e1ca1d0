/*
 * Tests one slot of the team edit screen: the fighter part with its name, rank and values, and the
 * card part with its level and skills. The fixture builds each widget by hand, hands them over as
 * Parts and keeps that struct, so tests change the slot through its methods and read the result
 * straight from the widgets. The fighter and the card are set by separate calls, and the card
 * decides the colour of the fighter's values. The second test follows clicks and holds on the card
 * button to the registered callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/card/SkillData.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/common/card/FightEditCardIcon.h"
#include "ui/scene/common/team/FightEditFighter.h"

namespace VRDA::UI::Scene::Common::Team {
namespace {

namespace Data = Infrastructure::Data;
using Data::Card::SkillData;
using Data::Team::EditCardData;
using Platform::UI::Color;

// Exact float comparison is enough here, because the colours used have channels such as 0, 0.5 and
// 1, which a float holds without rounding.
bool Same(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class FightEditFighterTest : public UI::Testing::CardWidgetsWorld {
protected:
    FightEditFighterTest() {
        const auto object = [&](const char* name) {
            return Platform::Engine::GameObject::CreateUI(name, canvasObject);
        };
        const auto text = [&](const char* name) { return &object(name)->AddComponent<Platform::UI::Text>(); };
        parts.fighterEnableObj = object("FighterOn");
        parts.fighterDisableObj = object("FighterOff");
        parts.cardEnableObj = object("CardOn");
        parts.cardDisableObj = object("CardOff");
        parts.holdButton = &object("CardButton")->AddComponent<UI::Component::Button::HoldButton>();
        // The card icon comes from its registered layout, unlike the plain objects around it,
        // because it is a component with parts of its own.
        parts.cardIcon = &Make<Card::FightEditCardIcon>(Layout::Card::FIGHT_EDIT_CARD_ICON);
        parts.nameText = text("Name");
        parts.rankText = text("Rank");
        parts.hpText = text("Hp");
        parts.powerText = text("Power");
        parts.speedText = text("Speed");
        parts.cardLevelText = text("CardLevel");
        parts.skill1LevelText = text("Skill1");
        parts.skill2LevelText = text("Skill2");
        parts.fighterImage = &object("Face")->AddComponent<Platform::UI::Image>();
        // The two colours must differ, or the test could not tell a special card from an ordinary
        // one.
        parts.spEnableColor = kSp;
        parts.spDisableColor = kPlain;
        // All parts have to be filled in before this line, since the component receives them when
        // it is added.
        slot = &object("Slot")->AddComponent<FightEditFighter>(parts);
        slot->Inintialize();
        Host().Step();
    }

    // The two skills differ in level and in the flag that follows: the first has level 2 and true,
    // the second level 5 and false. That makes one show "Lv.2" and the other "-", although the
    // second has a level too.
    static Data::Shared<EditCardData> Card(std::int64_t uid, bool special) {
        EditCardData::Fields fields;
        fields.card.uid = uid;
        fields.card.level = 45;
        fields.card.isSpecial = special;
        fields.skillData1 = std::make_shared<const SkillData>(2, "", SkillData::Type{}, true, "");
        fields.skillData2 = std::make_shared<const SkillData>(5, "", SkillData::Type{}, false, "");
        return std::make_shared<const EditCardData>(std::move(fields));
    }

    static constexpr Color kSp{1, 0.5F, 0, 1};
    static constexpr Color kPlain{1, 1, 1, 1};
    FightEditFighter::Parts parts;
    FightEditFighter* slot = nullptr;
};

TEST_F(FightEditFighterTest, ShowsTheFighterAndColoursTheValuesByTheCard) {
    // The short and the full name differ so that the test can tell which is shown. The 7 at the
    // front of the status is the rank; the three 1s are values that must not appear, since the
    // slot brings its own.
    const Data::Team::TeamFighterData fighter(
        4, "Bo", "Bo Lake", std::make_shared<const Data::Fighter::StatusData>(7, 9, 0, 0, 0, 1, 1, 1, 0), "",
        "", "");
    // HP and speed come from this slot record: 12'500 is shown as "12,500" with a thousands
    // separator, and 30 as it is.
    slot->SetFighter(fighter, Picture(), Data::Team::FightTeamData::SlotData(1, 4, 12'500, 900, 30, 11));
    EXPECT_TRUE(parts.fighterEnableObj->ActiveSelf());
    EXPECT_FALSE(parts.fighterDisableObj->ActiveSelf());
    EXPECT_EQ(parts.nameText->GetText(), "Bo Lake");
    EXPECT_EQ(parts.rankText->GetText(), "7");
    EXPECT_EQ(parts.hpText->GetText(), "12,500");
    EXPECT_EQ(parts.speedText->GetText(), "30");

    // The special card goes first and the ordinary one second, so the second round proves that the
    // colour is taken back and not just left at its default.
    for (const bool withSp : {true, false}) {
        slot->SetCardData(Card(11, withSp), Picture(), nullptr);
        for (const Platform::UI::Text* text : {parts.hpText, parts.powerText, parts.speedText}) {
            EXPECT_TRUE(Same(text->GetColor(), withSp ? kSp : kPlain)) << withSp;
        }
    }
    EXPECT_TRUE(parts.cardEnableObj->ActiveSelf());
    EXPECT_EQ(parts.cardLevelText->GetText(), "45");
    EXPECT_EQ(parts.skill1LevelText->GetText(), "Lv.2");
    EXPECT_EQ(parts.skill2LevelText->GetText(), "-");

    // A null card is a valid input meaning an empty card part: the on object is hidden and the off
    // object shown, while the fighter part is left to its own switch.
    slot->SetCardData(nullptr, nullptr, nullptr);
    EXPECT_FALSE(parts.cardEnableObj->ActiveSelf());
    EXPECT_TRUE(parts.cardDisableObj->ActiveSelf());
    slot->SetFighterEnable(false);
    EXPECT_TRUE(parts.fighterDisableObj->ActiveSelf());
}

TEST_F(FightEditFighterTest, TheCardPartPassesItsCardOnClickAndHold) {
    // Collects the calls of both callbacks in one list, so their order is checked as well as their
    // content.
    std::vector<std::string> seen;
    const auto record = [&seen](const char* what) {
        // The callback is a coroutine that finishes without waiting. It writes "null" for a
        // missing card, so a click on an empty card part is recorded instead of reading a uid
        // through a null pointer.
        return [&seen, what](FightEditFighter::CardRecord card) -> Platform::Task<void> {
            seen.push_back(std::string(what) + ":" + (card ? std::to_string(card->UID()) : "null"));
            co_return;
        };
    };
    parts.holdButton->onClick.Invoke();  // nothing registered yet
    slot->RegisterClickCardSlotCallback(record("click"));
    slot->RegisterClickCardSlotLongTapCallback(record("hold"));
    // No card has been set yet, but the callback must still run and receive null, since an empty
    // card part can be clicked too.
    parts.holdButton->onClick.Invoke();
    slot->SetCardData(Card(21, false), Picture(), nullptr);
    parts.holdButton->onClick.Invoke();
    parts.holdButton->onHold.Invoke();
    // One step gives the tasks started by the button events a chance to run before the list is
    // read.
    Host().Step();
    // Three entries for four button events: the click made before registration leaves none. The
    // hold adds a single entry of its own and no extra click.
    EXPECT_EQ(seen, (std::vector<std::string>{"click:null", "click:21", "hold:21"}));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Team
