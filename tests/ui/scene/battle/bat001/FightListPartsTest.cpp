/*
 * Checks the support card dialog and the team confirmation panel as widgets, with the facades
 * answering from data made in the fixtures. A test sets the facade's answer first, then runs the
 * dialog or panel call to its end, and then reads the widgets and the recorded calls. The
 * confirmation fixture extends the support card one with teams, fighters and cards whose ids fit
 * together, so a fighter's card can be worked out from the fighter's id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/data/fight/SupportInfoData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/layout/battle/FightListLayouts.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"
#include "ui/scene/battle/bat001/ui/SupportCardDialog.h"
#include "ui/scene/common/card/AwakeningIcon.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/LockIcon.h"
#include "ui/scene/common/team/FightEditFighter.h"
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/scene/common/team/TeamEditRules.h"

namespace VRDA::UI::Scene::Battle::BAT001::UI {
namespace {

namespace Data = Infrastructure::Data;
using Data::Team::FightTeamData;
using Platform::Engine::GameObject;
template <class T>
using R = Infrastructure::Response::Response<T>;

class FightListPartsTest : public ::VRDA::UI::Testing::CardWidgetsWorld {
protected:
    // The uid is part of both picture ids, so a requested id tells which card asked and which of
    // its two states was used: uid 5 gives "before_5" or "after_5".
    static Data::Shared<Data::Card::CardData> Card(std::int64_t uid, int awakening, bool locked) {
        Data::Card::CardData::Fields fields;
        fields.uid = uid;
        fields.level = 7;
        fields.awakeningCount = awakening;
        fields.isLock = locked;
        fields.awakeningBeforeIconResourceId = "before_" + std::to_string(uid);
        fields.awakeningAfterIconResourceId = "after_" + std::to_string(uid);
        return std::make_shared<const Data::Card::CardData>(std::move(fields));
    }
    // Has to run before the dialog is opened, since opening is what asks for the cards and the
    // three ratios.
    void AnswerSupport(Data::List<Data::Card::CardData> cards, float hp, float atk, float agi) {
        world.Facades().Fight().OnGetSupportCardInfo.Answer(
            R<std::shared_ptr<const Data::Fight::SupportInfoData>>::Success(
                std::make_shared<const Data::Fight::SupportInfoData>(std::move(cards), hp, atk, agi)));
    }
    // Returns one flag per slot in slot order, so a whole row can be compared at once and a stray
    // card in a late slot shows up.
    static std::vector<bool> Shown(const SupportCardDialog& dialog) {
        std::vector<bool> shown;
        for (const auto* icon : dialog.GetSupportParts().cardIconList) {
            shown.push_back(icon->GetGameObject().ActiveSelf());
        }
        return shown;
    }
};

TEST_F(FightListPartsTest, TheSupportDialogShowsEachTeamsCardsAndRatiosAndHidesTheSlotsLeftOver) {
    auto& dialog = Make<SupportCardDialog>(Layout::Battle::SUPPORT_CARD_DIALOG);
    Host().Step();
    // The slot indexes and the full-length rows compared below rely on this size.
    ASSERT_EQ(dialog.GetSupportParts().cardIconList.size(),
              static_cast<std::size_t>(Layout::Battle::SUPPORT_CARD_SLOTS));

    // A failed fetch opens nothing.
    world.Facades().Fight().OnGetSupportCardInfo.Answer(
        R<std::shared_ptr<const Data::Fight::SupportInfoData>>::Failure(Domain::System::Handling::Type::Retry,
                                                                        10000001, "network"));
    Finish(dialog.OpenSupportCardDialog(1));
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());

    // The three cards cover awakened and unlocked, not awakened but locked, and both at once. The
    // ratios cover a fraction, a whole number and zero for the text format.
    AnswerSupport({Card(5, 2, false), Card(6, 0, true), Card(7, 1, true)}, 12.5F, 10, 0);
    // Three different pictures, lined up in list order, so that two tiles with their pictures
    // exchanged would fail the comparison with pictures[k].
    const std::vector<Sprite> pictures{Picture(1), Picture(2), Picture(3)};
    for (const Sprite& picture : pictures) {
        NextPicture(picture);
    }
    Finish(dialog.OpenSupportCardDialog(2));
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    // Awakened cards show their after-awakening picture, one after another in list order.
    EXPECT_EQ(PicturesAsked(), (std::vector<std::string>{"after_5", "before_6", "after_7"}));
    const auto& icons = dialog.GetSupportParts().cardIconList;
    // A missing card stops the test here, before the lines below dereference it.
    ASSERT_NE(icons[1]->CardData(), nullptr);
    EXPECT_EQ(icons[1]->CardData()->UID(), 6);
    // Card 6 was delivered with isLock true, so the icon must hold card data that differs in this
    // flag while its uid and level 7 come through unchanged.
    EXPECT_FALSE(icons[1]->CardData()->IsLock()) << "a support card shows no lock mark";
    EXPECT_EQ(icons[1]->CardData()->Level(), 7);
    // What each tile shows: its own picture, the awakening mark of an awakened card only, and no lock
    // mark even on the cards the player locked.
    struct Tile {
        std::int64_t uid;
        bool awakeningShown;
    };
    // The awakening counts were 2, 0 and 1, so a single awakening is already enough for the mark.
    const std::vector<Tile> tiles{{5, true}, {6, false}, {7, true}};
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        SCOPED_TRACE(tiles[k].uid);
        const Common::Card::FullCardIcon& icon = *icons[k];
        EXPECT_EQ(icon.GetBaseParts().icon->GetSprite(), pictures[k]);
        ASSERT_NE(icon.GetParts().awakeningIcon, nullptr);
        // The flag is read from the picture inside the awakening icon, not from the object that
        // carries the component.
        EXPECT_EQ(icon.GetParts().awakeningIcon->GetParts().icon->GetGameObject().ActiveSelf(),
                  tiles[k].awakeningShown);
        ASSERT_NE(icon.GetParts().lockIcon, nullptr);
        const Common::Card::LockIcon::Parts& lock = icon.GetParts().lockIcon->GetParts();
        ASSERT_NE(lock.lockStateObject, nullptr);
        EXPECT_FALSE(lock.lockStateObject->ActiveSelf());
        EXPECT_FALSE(icon.GetBaseParts().button->Interactable()) << "a support card is only shown";
    }
    // The numbers are written without padding: 12.5 keeps its fraction, 10 gets no trailing ".0",
    // and 0 is still printed with its arrow.
    EXPECT_EQ(dialog.GetSupportParts().hpText->GetText(), "<size=40>12.5</size>％ ▲");
    EXPECT_EQ(dialog.GetSupportParts().atkText->GetText(), "<size=40>10</size>％ ▲");
    EXPECT_EQ(dialog.GetSupportParts().agiText->GetText(), "<size=40>0</size>％ ▲");
    std::vector<bool> three(Layout::Battle::SUPPORT_CARD_SLOTS, false);
    three[0] = three[1] = three[2] = true;
    EXPECT_EQ(Shown(dialog), three);

    // Another team with fewer cards: no card of the first stays in a slot.
    dialog.Close();
    // Gives the closing dialog 30 frames before the next team is opened on the same object.
    Host().Step(30);
    AnswerSupport({Card(8, 0, false)}, 1, 1, 1);
    NextPicture(Picture());
    Finish(dialog.OpenSupportCardDialog(3));
    std::vector<bool> one(Layout::Battle::SUPPORT_CARD_SLOTS, false);
    one[0] = true;
    EXPECT_EQ(Shown(dialog), one);
    // Slot 0 held card 5 for the team before, so this tells a replaced card from one that merely
    // stayed visible.
    EXPECT_EQ(icons[0]->CardData()->UID(), 8);
}

// Supplies fighters 1 to 4 and cards 11 to 14, where the card of a fighter has the uid 10 +
// fighter id. Team, Fighters and Cards all follow this rule and have to be changed together.
class ConfirmationPanelTest : public FightListPartsTest {
protected:
    // Slots are numbered from 1. Fighter 0 stands for an empty slot and gets card 0: {4, 0, 0}
    // gives fighter 4 with card 14, followed by two empty slots.
    static Data::Shared<FightTeamData> Team(std::int32_t number, std::array<std::int32_t, 3> fighters) {
        FightTeamData::Slots slots;
        for (std::int32_t i = 0; i < 3; ++i) {
            slots[i] = std::make_shared<FightTeamData::SlotData>(i + 1, fighters[i], 100, 10, 1,
                                                                 fighters[i] == 0 ? 0 : 10 + fighters[i]);
        }
        return std::make_shared<FightTeamData>(number, "", slots);
    }
    static FightOrganizationConFirmationUIPanel::EditData Edit(Data::List<FightTeamData> teams) {
        return std::make_shared<const Data::Team::FightEditData>(std::move(teams), 1);
    }
    static FightOrganizationConFirmationUIPanel::Fighters Fighters() {
        FightOrganizationConFirmationUIPanel::Fighters fighters;
        for (std::int32_t id = 1; id <= 4; ++id) {
            fighters.push_back(std::make_shared<const Data::Team::TeamFighterData>(
                id, "F", "Fighter" + std::to_string(id),
                std::make_shared<const Data::Fighter::StatusData>(1, 9, 5, 0, 10, 100, 10, 1, 0), "", "fight",
                "face"));
        }
        return fighters;
    }
    static FightOrganizationConFirmationUIPanel::Cards Cards() {
        FightOrganizationConFirmationUIPanel::Cards cards;
        for (std::int64_t uid : {11, 12, 13, 14}) {
            Data::Team::EditCardData::Fields fields;
            fields.card.uid = uid;
            // The inverse of the rule used for the slots: card 13 belongs to fighter 3.
            fields.card.fighterId = static_cast<std::int32_t>(uid - 10);
            fields.card.awakeningBeforeIconResourceId = "icon";
            cards.push_back(std::make_shared<const Data::Team::EditCardData>(std::move(fields)));
        }
        return cards;
    }
    // Returns a panel that is filled and then shown, in that order. Team 1 is full with fighters
    // 1, 2 and 3, and team 2 has fighter 4 alone, so both full and empty slots are built.
    FightOrganizationConFirmationUIPanel& Ready() {
        world.Facades().Asset().OnGetSprite.AnswerAlways(R<Sprite>::Success(Picture()));
        auto& panel =
            Make<FightOrganizationConFirmationUIPanel>(Layout::Battle::FIGHT_ORGANIZATION_CONFIRMATION_PANEL);
        Host().Step();
        Finish(panel.Initialize(Edit({Team(1, {1, 2, 3}), Team(2, {4, 0, 0})}), Fighters(), Cards()));
        Finish(panel.Show());
        return panel;
    }
    using Sent = std::tuple<std::int32_t, std::int32_t, std::int64_t, std::int32_t, std::int64_t,
                            std::int32_t, std::int64_t>;
};

TEST_F(ConfirmationPanelTest, AFighterSwapSendsTheGroupsThreeSlotsAndShowsTheAnswer) {
    auto& panel = Ready();
    const auto& parts = panel.GetConfirmationParts();
    EXPECT_EQ(parts.closeButtonText->GetText(), "戻る");
    EXPECT_EQ(panel.GetSelectTeamNo(), 1);
    Common::Team::TeamEditFightGroup& group = *parts.teamEditFightGroupnDialog;
    Host().Step(2);

    // Slot 1 tapped, the fighter of slot 3 chosen, OK.
    // The slot's and the buttons' handlers as their templates wire them, without the test canvas's geometry.
    Finish(group.SlotWidget(1, 1)->OnClickSlot());
    Host().Step(30);
    ASSERT_TRUE(parts.fightFighterSelectDialog->GetGameObject().ActiveSelf());
    // Button 2 is the third in the list; the check that follows confirms that it carries fighter
    // 3.
    Finish(parts.fightFighterSelectDialog->GetPickerParts().selectFighterButtonList[2]->OnFighterButton());
    ASSERT_NE(parts.fightFighterSelectDialog->SelectFighterData(), nullptr);
    EXPECT_EQ(parts.fightFighterSelectDialog->SelectFighterData()->ID(), 3);
    // The expected slots come from the shared team rule itself, so this test covers what is sent
    // rather than the rule. The raw pointer refers to a temporary team that lives until the end of
    // this statement.
    const auto expected = Common::Team::ChangedFighterTeam(Team(1, {1, 2, 3}).get(), 1, 3);
    ASSERT_EQ(expected.size(), 3u);
    // The answer must be in place before the OK tap, which sends the request. It has fighters 1
    // and 3 exchanged, and with them cards 11 and 13.
    world.Facades().Team().OnUpdateFightTeam.Answer(
        R<std::shared_ptr<const Data::Team::FightEditData>>::Success(
            Edit({Team(1, {3, 2, 1}), Team(2, {4, 0, 0})})));
    parts.fightFighterSelectDialog->GetButtonParts().rightButton->OnClick().Invoke();
    Host().Step(30);
    ASSERT_EQ(world.Facades().Team().OnUpdateFightTeam.Calls().size(), 1u);
    // The call is one flat tuple: the team number, then fighter id and card uid for slots 1, 2 and
    // 3.
    EXPECT_EQ(world.Facades().Team().OnUpdateFightTeam.Calls()[0],
              (Sent{1, expected[0].FighterId, expected[0].CardUid, expected[1].FighterId, expected[1].CardUid,
                    expected[2].FighterId, expected[2].CardUid}));
    // Slot 1 showed fighter 1 before, so the new name comes from the updated teams.
    EXPECT_EQ(group.SlotWidget(1, 1)->GetParts().nameText->GetText(), "Fighter3");
    EXPECT_FALSE(parts.fightFighterSelectDialog->GetGameObject().ActiveSelf()) << "the picker closes";
}

TEST_F(ConfirmationPanelTest, AFailedEntrustStillRunsTheOwnersActionAndKeepsTheTeams) {
    auto& panel = Ready();
    world.Facades().Team().OnUpdateAutoFightTeam.Answer(
        R<std::shared_ptr<const Data::Team::FightEditData>>::Failure(Domain::System::Handling::Type::Retry,
                                                                     10000001, "network"));
    bool closed = false;
    // The lambda writes to a local by reference, which works because Finish runs the task while
    // that local is still in scope.
    Finish(panel.OnClickEntrust([&closed]() -> Platform::Task<void> {
        closed = true;
        return Platform::Tasks::CompletedTask();
    }));
    EXPECT_TRUE(closed);
    ASSERT_EQ(world.Facades().Team().OnUpdateAutoFightTeam.Calls().size(), 1u);
    EXPECT_EQ(std::get<0>(world.Facades().Team().OnUpdateAutoFightTeam.Calls()[0]), 1);
    // Slot 1 of team 1 still names its first fighter, so the failure has not emptied or replaced
    // the teams on show.
    EXPECT_EQ(panel.GetConfirmationParts()
                  .teamEditFightGroupnDialog->SlotWidget(1, 1)
                  ->GetParts()
                  .nameText->GetText(),
              "Fighter1");

    // The close button hands over to the owner.
    bool handedBack = false;
    panel.RegisterOnClickCloseButtonCallBack([&handedBack]() -> Platform::Task<void> {
        handedBack = true;
        return Platform::Tasks::CompletedTask();
    });
    Host().Step(2);
    panel.GetConfirmationParts().closeButton->OnClick().Invoke();
    Host().Step(2);
    EXPECT_TRUE(handedBack);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
