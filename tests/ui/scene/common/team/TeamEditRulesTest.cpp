/*
 * Checks the rules behind team editing as plain functions, with no scene or widgets. Most tests
 * walk a table of named cases: a team, the edited slot and the choice go in, and the complete new
 * team comes out. Slots are addressed by an order that counts from 1, so 0 stands for no slot
 * chosen, and a fighter or card of 0 stands for empty. The remaining tests cover which page opens
 * first, value comparison, the experience slider and the order of cards in the picker.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"
#include "ui/scene/common/team/TeamEditRules.h"

namespace VRDA::UI::Scene::Common::Team {
namespace {

namespace Data = Infrastructure::Data;
using Data::Card::CardData;
using Data::Team::EditCardData;
using Data::Team::FightTeamData;
using Data::Team::TrainingTeamData;
using R = ResultFightSlotData;

// Fighter id and card uid of one slot, with zero in both for an empty slot.
struct SwapPair {
    std::int32_t fighter;
    std::int64_t card;
};

// Gives the slots the orders 1 to 3, since the rules find a slot by its order. The status numbers
// are fillers that no check here reads.
Data::Shared<FightTeamData> FightTeam(std::int32_t number, std::array<SwapPair, 3> slots) {
    FightTeamData::Slots list;
    for (std::int32_t i = 0; i < 3; ++i) {
        list[i] =
            std::make_shared<FightTeamData::SlotData>(i + 1, slots[i].fighter, 100, 10, 1, slots[i].card);
    }
    return std::make_shared<FightTeamData>(number, "", list);
}

// Training slots hold a fighter id and no card, so a plain id per slot is enough.
Data::Shared<TrainingTeamData> TrainingTeam(std::int32_t number, std::array<std::int32_t, 3> fighters) {
    TrainingTeamData::Slots list;
    for (std::int32_t i = 0; i < 3; ++i) {
        list[i] = std::make_shared<TrainingTeamData::SlotData>(i + 1, fighters[i]);
    }
    return std::make_shared<TrainingTeamData>(number, "", list);
}

// The defaults let the swap tests name just a uid and a fighter, while the picker test sets each
// sort key. The time is given in seconds after the Unix epoch and turned into ticks, so a larger
// number means a card obtained later.
Data::Shared<EditCardData> Card(std::int64_t uid, std::int32_t fighter,
                                CardData::Rarity rarity = CardData::Rarity::N, std::int32_t id = 1,
                                std::int32_t level = 1, std::int32_t effect = 0, std::int64_t seconds = 0) {
    EditCardData::Fields fields;
    fields.card.id = id;
    fields.card.uid = uid;
    fields.card.fighterId = fighter;
    fields.card.rarityType = rarity;
    fields.card.level = level;
    fields.card.effectValue = effect;
    fields.card.timeStamp =
        Platform::DateTime(Platform::DateTime::UnixEpochTicks + seconds * Platform::TimeSpan::TicksPerSecond);
    return std::make_shared<EditCardData>(std::move(fields));
}

// Team 1: slot 1 fighter 11 with card 101, slot 2 fighter 12 with card 102, slot 3 fighter 13 with card 103.
// Team 2 has an empty first slot.
const auto kFull = FightTeam(1, {{{11, 101}, {12, 102}, {13, 103}}});
const auto kGap = FightTeam(2, {{{0, 0}, {12, 102}, {13, 103}}});

TEST(TeamEditRulesTest, FighterSwapFollowsTheSlotAndTheChoice) {
    // The table borrows raw team pointers. Their owners, kFull and kGap, have static lifetime and
    // so outlast it, and a null pointer stands for no team.
    struct Case {
        const char* name;
        const FightTeamData* team;
        std::int32_t slot;
        std::int32_t fighter;
        std::vector<R> expected;
    };
    // A slot whose fighter changes loses its card, and untouched slots keep theirs. Picking 13 for
    // slot 1 of the full team puts 11 into slot 3, and both cards drop to 0. In the team with the
    // gap, the emptiness of slot 1 moves to slot 3 instead.
    const std::vector<Case> cases = {
        {"own fighter keeps his card", kFull.get(), 1, 11, {{11, 101}, {12, 102}, {13, 103}}},
        {"fighter from outside empties the card", kFull.get(), 2, 50, {{11, 101}, {50, 0}, {13, 103}}},
        {"fighter from slot 3 for slot 1 empties both cards",
         kFull.get(),
         1,
         13,
         {{13, 0}, {12, 102}, {11, 0}}},
        {"into an empty slot he moves and leaves his slot empty",
         kGap.get(),
         1,
         13,
         {{13, 0}, {12, 102}, {0, 0}}},
        {"outsider into an empty slot", kGap.get(), 1, 50, {{50, 0}, {12, 102}, {13, 103}}},
        {"no tap yet leaves the team unchanged", kFull.get(), 0, 13, {{11, 101}, {12, 102}, {13, 103}}},
        {"no team answers nothing", nullptr, 1, 13, {}},
    };
    for (const Case& c : cases) {
        // The case name is added to the failure text, since all rows share this one check.
        EXPECT_EQ(ChangedFighterTeam(c.team, c.slot, c.fighter), c.expected) << c.name;
    }
}

// Unlike a fighter swap, a card swap keeps the cards of both slots: the displaced fighter takes
// his own card along. Card 201 of fighter 11 put into slot 2 gives {11, 201} there, and {12, 102}
// moves to slot 1.
TEST(TeamEditRulesTest, CardSwapBringsTheCardsFighter) {
    struct Case {
        const char* name;
        const FightTeamData* team;
        std::int32_t slot;
        // The card is dereferenced in the loop for each row, so even the row without a team
        // carries one.
        Data::Shared<EditCardData> card;
        std::vector<R> expected;
    };
    const std::vector<Case> cases = {
        {"card of the slot's fighter replaces the card",
         kFull.get(),
         1,
         Card(201, 11),
         {{11, 201}, {12, 102}, {13, 103}}},
        {"card of slot 1's fighter for slot 2 exchanges the pairs",
         kFull.get(),
         2,
         Card(201, 11),
         {{12, 102}, {11, 201}, {13, 103}}},
        {"card of a fighter outside the team replaces the fighter",
         kFull.get(),
         3,
         Card(201, 50),
         {{11, 101}, {12, 102}, {50, 201}}},
        {"into an empty slot the other slot is left empty",
         kGap.get(),
         1,
         Card(201, 13),
         {{13, 201}, {12, 102}, {0, 0}}},
        {"an order the team lacks leaves it unchanged",
         kFull.get(),
         7,
         Card(201, 13),
         {{11, 101}, {12, 102}, {13, 103}}},
        {"no team answers nothing", nullptr, 1, Card(201, 13), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangedFighterCardTeam(c.team, c.slot, *c.card), c.expected) << c.name;
    }
}

// With no cards involved, the swap just exchanges ids. Moving 13 into the empty slot 2 of {11, 0,
// 13} gives {11, 13, 0}.
TEST(TeamEditRulesTest, TrainingSwapAndCompleteness) {
    // These locals own the teams that the table below points to, so they must stay alive until the
    // loop has ended.
    const auto full = TrainingTeam(1, {{11, 12, 13}});
    const auto gap = TrainingTeam(2, {{11, 0, 13}});
    struct Case {
        const char* name;
        const TrainingTeamData* team;
        std::int32_t slot;
        std::int32_t fighter;
        std::vector<std::int32_t> expected;
    };
    const std::vector<Case> cases = {
        {"slot 2's fighter for slot 1 swaps them", full.get(), 1, 12, {12, 11, 13}},
        {"own fighter leaves the team unchanged", full.get(), 2, 12, {11, 12, 13}},
        {"outsider replaces", full.get(), 3, 50, {11, 12, 50}},
        {"into an empty slot he moves", gap.get(), 2, 13, {11, 13, 0}},
        {"no tap yet", full.get(), 0, 50, {11, 12, 13}},
        {"no team", nullptr, 1, 50, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangedTrainingFighterTeam(c.team, c.slot, c.fighter), c.expected) << c.name;
    }
    // A training team counts as complete when none of its three slots is empty. A missing team is
    // incomplete as well.
    EXPECT_TRUE(IsTrainingTeamEnable(full.get()));
    EXPECT_FALSE(IsTrainingTeamEnable(gap.get()));
    EXPECT_FALSE(IsTrainingTeamEnable(nullptr));
}

TEST(TeamEditRulesTest, PagesAndLabel) {
    // Fight: LastEditTeamNumber counts from 1; outside the list opens the first page.
    EXPECT_EQ(FightFirstPage(3, 4), 2);
    // While the number lies between 1 and the team count, the page is the number minus one.
    // Outside that range, and also with no teams, the answer is 0, so callers get no negative
    // index.
    EXPECT_EQ(FightFirstPage(1, 4), 0);
    EXPECT_EQ(FightFirstPage(0, 4), 0);
    EXPECT_EQ(FightFirstPage(5, 4), 0);
    EXPECT_EQ(FightFirstPage(-1, 4), 0);
    EXPECT_EQ(FightFirstPage(1, 0), 0);
    // Training: the position of the team bearing the number.
    const Data::List<TrainingTeamData> training = {TrainingTeam(2, {{1, 2, 3}}),
                                                   TrainingTeam(4, {{1, 2, 3}})};
    // Training numbers may have gaps, so the list is searched: team 4 sits at index 1, and the
    // absent number 3 falls back to the first page.
    EXPECT_EQ(TrainingFirstPage(4, training), 1);
    EXPECT_EQ(TrainingFirstPage(3, training), 0);

    // The teams are numbered 1 and 3, so index 1 must give 3. That shows the number is read from
    // the team and not computed from the page. An index past the end gives 0.
    const Data::List<FightTeamData> teams = {kFull, FightTeam(3, {{{0, 0}, {0, 0}, {0, 0}}})};
    EXPECT_EQ(TopTeamNum(teams, 1), 3);
    EXPECT_EQ(TopTeamNum(teams, 2), 0);
    EXPECT_EQ(TopTeamNum(Data::List<FightTeamData>{}, 0), 0);
    // The result points at the list's own team, not at a copy, and is null when no team has the
    // number.
    EXPECT_EQ(FindTeam(teams, 3), teams[1].get());
    EXPECT_EQ(FindTeam(teams, 9), nullptr);
    EXPECT_EQ(TeamLabel(3), "Team3");
}

TEST(TeamEditRulesTest, CompareAndExperience) {
    // The result describes the first value as seen from the second: 5 against 4 is Higher.
    EXPECT_EQ(CompareValue(5, 4), Compare::Higher);
    EXPECT_EQ(CompareValue(4, 5), Compare::Lower);
    EXPECT_EQ(CompareValue(5, 5), Compare::Equal);

    // The third argument is the experience still needed, so the value is 200 - 30 = 170 on a
    // slider from 100 to 200.
    const ExpSlider span = TrainingExpSlider(100, 200, 30);
    EXPECT_EQ(span.Min, 100.0F);
    EXPECT_EQ(span.Max, 200.0F);
    EXPECT_EQ(span.Value, 170.0F);
    // Here both bounds are equal, and using them as they are would make the fill ratio 0 / 0. The
    // ratio must still come out as 1, a full slider, which requires Max to differ from Min.
    const ExpSlider last = TrainingExpSlider(500, 500, 0);
    EXPECT_TRUE(std::isfinite(last.Value));
    EXPECT_EQ((last.Value - last.Min) / (last.Max - last.Min), 1.0F);
}

// Keeps the order of the cards and reduces each to its uid, so that a wrong order is readable when
// a check fails.
std::vector<std::int64_t> Uids(const Data::List<EditCardData>& cards) {
    std::vector<std::int64_t> uids;
    for (const auto& card : cards) {
        uids.push_back(card->UID());
    }
    return uids;
}

// The cards are chosen so that neighbours in the result are split by a single key. Cards 4 and 5
// differ in level, 5 and 6 in effect, 6 and 7 in time, and 2 and 4 in master id. Cards 7 and 8
// tie, which is what tests stability.
TEST(TeamEditRulesTest, PickerOrdersBothWaysAndStably) {
    using Rarity = CardData::Rarity;
    // uid, fighter, rarity, master id, level, effect, obtained.
    const Data::List<EditCardData> cards = {
        Card(1, 11, Rarity::R, 5, 1, 0, 0),     Card(2, 11, Rarity::SSR, 5, 1, 0, 0),
        Card(3, 12, Rarity::SSR, 9, 1, 0, 0),   Card(4, 11, Rarity::SSR, 9, 1, 0, 0),
        Card(5, 11, Rarity::SSR, 9, 3, 0, 0),   Card(6, 11, Rarity::SSR, 9, 3, 7, 0),
        Card(7, 11, Rarity::SSR, 9, 3, 7, 100), Card(8, 11, Rarity::SSR, 9, 3, 7, 100),
        Card(9, 11, Rarity::N, 5, 1, 0, 0),     Card(10, 10, Rarity::SR, 1, 1, 0, 0),
    };
    // The slot's fighter decides which cards are offered, and fighter 0 offers the cards of all
    // fighters.
    const auto slot = [](std::int32_t fighter) { return FightTeamData::SlotData(1, fighter, 1, 1, 1); };
    struct Case {
        const char* name;
        std::int32_t fighter;
        std::vector<std::int64_t> expected;
    };
    const std::vector<Case> cases = {
        // rarity, master id, level, effect, newest first; 7 and 8 equal on every key keep their order.
        {"the slot fighter's cards", 11, {7, 8, 6, 5, 4, 2, 1, 9}},
        // among equal rarity the lower fighter id first, before the master id.
        {"every card for an empty slot", 0, {7, 8, 6, 5, 4, 2, 3, 10, 1, 9}},
        {"a fighter without cards", 99, {}},
    };
    for (const Case& c : cases) {
        // A null filter lets through all cards that fit the slot.
        EXPECT_EQ(Uids(PickerCards(cards, slot(c.fighter), nullptr)), c.expected) << c.name;
    }
    // The filter takes out card 5 and must leave the order of the others as it was.
    const auto withIcon = [](const EditCardData& card) { return card.UID() != 5; };
    EXPECT_EQ(Uids(PickerCards(cards, slot(11), withIcon)), (std::vector<std::int64_t>{7, 8, 6, 4, 2, 1, 9}));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Team
