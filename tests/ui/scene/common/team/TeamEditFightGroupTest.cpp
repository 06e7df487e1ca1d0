/*
 * Runs the fight team editor on a real pager with small hand-built pages and follows what the user
 * sees and what the owner is told. The fixture registers a page template, builds a group around it
 * and makes teams, cards and fighters whose ids can be traced through the checks. Pictures must be
 * queued before Initialize, which loads them and opens a page. Taps on a slot then both call the
 * registered callbacks and choose the slot that later GetChanged calls work on.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/scene/common/team/FightEditFighter.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"

namespace VRDA::UI::Scene::Common::Team {
namespace {

namespace Data = Infrastructure::Data;
using Data::Team::EditCardData;
using Data::Team::FightTeamData;
using Platform::Engine::GameObject;
using Platform::UI::Color;

constexpr const char* kPage = "TeamEditFightGroupTest.Page";
// The two colours differ in green and blue, so the colour of a status text tells which of them the
// slot picked.
constexpr Color kSp{1, 0.5F, 0, 1};
constexpr Color kPlain{1, 1, 1, 1};

// Exact comparison is enough here, because the colours are handed through unchanged and 0.5 and 1
// have exact float values.
bool SameColour(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

GameObject* Rect(const std::string& name, GameObject* parent, float width) {
    GameObject* object = GameObject::CreateUI(name, parent);
    object->GetRectTransform()->SetSizeDelta({width, 100});
    return object;
}

// One slot's content as fighter id and card uid. Zero in both means an empty slot, so an empty
// brace list for the three pairs makes a team with nobody in it.
struct Pair {
    std::int32_t fighter;
    std::int64_t card;
};

class TeamEditFightGroupTest : public UI::Testing::CardWidgetsWorld {
protected:
    TeamEditFightGroupTest() {
        // The constructor runs again for each test while the registered template stays under its
        // name, so it is registered only when the name is still free.
        if (!Platform::Engine::Templates::Contains(kPage)) {
            // The lambda captures nothing from the fixture, so it can still build pages after the
            // test that registered it has ended.
            Platform::Engine::Templates::Register(kPage, [](GameObject& root) {
                root.UseRectTransform().SetSizeDelta({100, 100});
                for (int k = 0; k < 3; ++k) {
                    GameObject* slot = Rect("Slot" + std::to_string(k), &root, 30);
                    FightEditFighter::Parts parts;
                    parts.fighterEnableObj = GameObject::CreateUI("On", slot);
                    parts.fighterDisableObj = GameObject::CreateUI("Off", slot);
                    parts.cardEnableObj = GameObject::CreateUI("CardOn", slot);
                    parts.cardDisableObj = GameObject::CreateUI("CardOff", slot);
                    parts.holdButton = &GameObject::CreateUI("CardButton", slot)
                                            ->AddComponent<UI::Component::Button::HoldButton>();
                    parts.hpText = &GameObject::CreateUI("Hp", slot)->AddComponent<Platform::UI::Text>();
                    parts.skill1LevelText =
                        &GameObject::CreateUI("Skill1", slot)->AddComponent<Platform::UI::Text>();
                    // Distinct colours for special and other cards let the tests read the card's
                    // flag back from the text colour.
                    parts.spEnableColor = kSp;
                    parts.spDisableColor = kPlain;
                    slot->AddComponent<FightEditFighter>(parts);
                }
            });
        }
    }

    // View, content and page are all 100 wide, so one page fills the view. Vertical movement and
    // inertia are off, which leaves sideways paging without a run-out after a move.
    TeamEditFightGroup& MakeGroup() {
        GameObject* view = Rect("Pager", canvasObject, 100);
        view->AddComponent<Platform::UI::Image>().SetRaycastTarget(true);
        auto& pager = view->AddComponent<UI::Component::Scroll::InfiniteScroll>();
        pager.SetContent(Rect("Content", view, 100)->GetRectTransform());
        pager.SetVertical(false);
        pager.SetInertia(false);
        TeamEditFightGroup::Parts parts;
        parts.infiniteScroll = &pager;
        parts.teamBaseTemplate = kPage;
        parts.teamText = &GameObject::CreateUI("Label", canvasObject)->AddComponent<Platform::UI::Text>();
        parts.supportCardButtonObject = GameObject::CreateUI("Support", canvasObject);
        auto& group = GameObject::CreateUI("Group", canvasObject)->AddComponent<TeamEditFightGroup>(parts);
        // The step comes after all parts are wired and before Initialize, so the group and its
        // pager have been through one host step when the first team arrives.
        Host().Step();
        return group;
    }

    // Slot orders count from 1 while the array counts from 0: pairs[0] becomes the slot with order
    // 1. The 1'500 is the value the status text must later show with a separator, as "1,500".
    static Data::Shared<FightTeamData> Team(std::int32_t number, std::array<Pair, 3> pairs) {
        FightTeamData::Slots slots;
        for (std::int32_t i = 0; i < 3; ++i) {
            slots[i] = std::make_shared<FightTeamData::SlotData>(i + 1, pairs[i].fighter, 1'500, 10, 1,
                                                                 pairs[i].card);
        }
        return std::make_shared<FightTeamData>(number, "", slots);
    }
    static TeamEditFightGroup::EditData Edit(std::int32_t last, Data::List<FightTeamData> teams) {
        return std::make_shared<const Data::Team::FightEditData>(std::move(teams), last);
    }
    // The icon name comes from the uid, so each card asks for its own picture. Two calls with the
    // same uid but another lock flag stand for one card before and after a refetch.
    static Data::Shared<EditCardData> EditCard(std::int64_t uid, std::int32_t fighter, bool special,
                                               bool locked = false) {
        EditCardData::Fields fields;
        fields.card.uid = uid;
        fields.card.fighterId = fighter;
        fields.card.isSpecial = special;
        fields.card.isLock = locked;
        fields.card.awakeningBeforeIconResourceId = "icon_" + std::to_string(uid);
        return std::make_shared<const EditCardData>(std::move(fields));
    }
    // Ids 11 to 13 match the fighters used in the teams, and each picture name is built from the
    // id.
    TeamEditFightGroup::Fighters Fighters() {
        TeamEditFightGroup::Fighters fighters;
        for (const std::int32_t id : {11, 12, 13}) {
            fighters.push_back(std::make_shared<const Data::Team::TeamFighterData>(
                id, "F", "Fighter " + std::to_string(id),
                std::make_shared<const Data::Fighter::StatusData>(1, 9, 5, 0, 10, 1, 1, 1, 0), "",
                "fight_" + std::to_string(id), ""));
        }
        return fighters;
    }
    TeamEditFightGroup::Cards Cards() { return {EditCard(101, 11, true), EditCard(102, 12, false)}; }
    // Answers the pictures in the order the group asks: two card icons and three fighter pictures.
    void AnswerPictures() {
        // Queues pictures only while none has been asked for. Groups made later in the same test
        // find theirs already loaded, so queuing five more would leave answers that nobody takes.
        if (PicturesAsked().empty()) {
            for (int k = 0; k < 5; ++k) {
                NextPicture(Picture());
            }
        }
    }
    std::string Label(const TeamEditFightGroup& group) { return group.GetParts().teamText->GetText(); }
};

TEST_F(TeamEditFightGroupTest, OpensOnTheLastEditedTeamOrTheFirstPage) {
    // Team number 3 exists and is opened. Neither 9 nor 0 belongs to a team in the list, so both
    // fall back to the first page.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {3, "Team3"}, {9, "Team1"}, {0, "Team1"}};
    for (const auto& [last, label] : cases) {
        auto& group = MakeGroup();
        AnswerPictures();
        Finish(
            group.Initialize(Edit(last, {Team(1, {}), Team(2, {}), Team(3, {})}), Fighters(), Cards(), true));
        EXPECT_EQ(Label(group), label) << last;
        EXPECT_TRUE(group.GetParts().supportCardButtonObject->ActiveSelf());
    }
    // Every picture was asked for, each once.
    EXPECT_EQ(PicturesAsked().size(), 5u);
}

TEST_F(TeamEditFightGroupTest, SlotsReportTheirTeamAndHoldsOnEmptyCardsStaySilent) {
    auto& group = MakeGroup();
    AnswerPictures();
    // Slot 1 is empty, slot 2 holds fighter 12 with the plain card 102, and slot 3 holds fighter
    // 11 with the special card 101. The last argument, false, keeps the support card button
    // hidden.
    Finish(
        group.Initialize(Edit(1, {Team(1, {{{0, 0}, {12, 102}, {11, 101}}})}), Fighters(), Cards(), false));
    EXPECT_FALSE(group.GetParts().supportCardButtonObject->ActiveSelf());

    // Status texts coloured by the card's special flag.
    EXPECT_TRUE(SameColour(group.SlotWidget(1, 3)->GetParts().hpText->GetColor(), kSp));
    EXPECT_TRUE(SameColour(group.SlotWidget(1, 2)->GetParts().hpText->GetColor(), kPlain));
    EXPECT_EQ(group.SlotWidget(1, 2)->GetParts().hpText->GetText(), "1,500");
    // EditCard fills in no skill, and the level text then shows a dash instead of a number.
    EXPECT_EQ(group.SlotWidget(1, 2)->GetParts().skill1LevelText->GetText(), "-");

    std::vector<std::string> seen;
    // The ids arrive in slot order with 0 for an empty slot, and the fighter is null when the
    // tapped slot has none. Both are written into the record so that one string shows the whole
    // call.
    group.RegisterFightFighterSlotCallback([&seen](TeamEditFightGroup::FighterRecord fighter,
                                                   std::vector<std::int32_t> ids) -> Platform::Task<void> {
        seen.push_back("fighter " + (fighter ? std::to_string(fighter->ID()) : std::string("null")) + " " +
                       std::to_string(ids[0]) + "," + std::to_string(ids[1]) + "," + std::to_string(ids[2]));
        co_return;
    });
    // An empty card part still reports a tap, with a null card, so the card is tested before it is
    // read. The slot is passed along as well, which lets the owner tell which empty part was
    // tapped.
    group.RegisterFightFighterCardSlotCallback(
        [&seen](TeamEditFightGroup::CardRecord card, std::vector<std::int64_t> uids,
                TeamEditFightGroup::SlotRecord slot) -> Platform::Task<void> {
            seen.push_back("card " +
                           (card ? std::to_string(card->UID()) + (card->IsLock() ? "L" : "") : "null") + " " +
                           std::to_string(uids[1]) + " slot " + std::to_string(slot->Order()));
            co_return;
        });
    // Reads the card without a null test, which works because a hold on an empty card part does
    // not reach this callback.
    group.RegisterFightFighterCardSlotLongTapCallback(
        [&seen](TeamEditFightGroup::CardRecord card) -> Platform::Task<void> {
            seen.push_back("hold " + std::to_string(card->UID()));
            co_return;
        });

    // The tap reports the slot and also records it as the one being edited, which SlotNum then
    // returns.
    Finish(group.SlotWidget(1, 1)->OnClickSlot());
    EXPECT_EQ(group.SlotNum(), 1);
    group.SlotWidget(1, 1)->GetParts().holdButton->onHold.Invoke();  // empty card part
    group.SlotWidget(1, 1)->GetParts().holdButton->onClick.Invoke();
    group.SlotWidget(1, 2)->GetParts().holdButton->onHold.Invoke();
    // A refetched card list (the card now locked) is what the next tap hands over.
    group.SetEditCardData({EditCard(101, 11, true), EditCard(102, 12, false, true)});
    // This tap makes slot 2 the edited one, and the exchange checked further down depends on it.
    // Card 103 belongs to fighter 11 in slot 3, so slot 2 becomes {11, 103} and the old pair {12,
    // 102} moves to slot 3.
    group.SlotWidget(1, 2)->GetParts().holdButton->onClick.Invoke();
    // The button events give back no task that Finish could drive, so a host step is run before
    // the record is compared.
    Host().Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"fighter null 0,12,11", "card null 102 slot 1", "hold 102",
                                              "card 102L 102 slot 2"}));

    // The card of the fighter in slot 3, put into slot 2, exchanges the pairs.
    EXPECT_EQ(group.GetChangedFighterCardTeam(*EditCard(103, 11, false)),
              (std::vector<ResultFightSlotData>{{0, 0}, {11, 103}, {12, 102}}));

    // One team: the arrows leave the page where it is.
    group.OnClickRightArrow();
    // Twenty steps give a page movement time to end, so a wrong move would show in the team number
    // and the label.
    Host().Step(20);
    EXPECT_EQ(group.TopTeamNum(), 1);
    EXPECT_EQ(Label(group), "Team1");

    // The pointer is kept to prove that SetTeam refills the existing widget instead of building a
    // new one. Slot 1 goes from empty to fighter 13 without a card, so its fighter part must
    // switch on.
    const FightEditFighter* slot = group.SlotWidget(1, 1);
    group.SetTeam(Edit(1, {Team(1, {{{13, 0}, {12, 102}, {11, 101}}})}));
    EXPECT_EQ(group.SlotWidget(1, 1), slot);
    EXPECT_TRUE(slot->GetParts().fighterEnableObj->ActiveSelf());
}

TEST_F(TeamEditFightGroupTest, NoTeamsAnswerNothingToChange) {
    auto& group = MakeGroup();
    AnswerPictures();
    // With an empty team list there is no page to open. Initialize must still finish, the team
    // number is 0, and both change queries answer with an empty list instead of three empty slots.
    Finish(group.Initialize(Edit(1, {}), Fighters(), Cards(), false));
    EXPECT_EQ(group.TopTeamNum(), 0);
    EXPECT_TRUE(group.GetChangedFighterTeam(11).empty());
    EXPECT_TRUE(group.GetChangedFighterCardTeam(*EditCard(101, 11, false)).empty());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Team
