/*
 * Checks the card list's sorting, filtering, sellability, last-card and batch rules on small
 * hand-made lists, with no screen or host. Sort, Filter and SellableFirst hand back positions in
 * the list rather than cards, so a test compares the positions directly or turns them into cards
 * with Pick and compares uids. Where a rule comes in two forms, one scanning the list and one
 * reading counts or groups built beforehand, the same cases run through both so that they can't
 * drift apart. Expected orders are literal uids, so changing a fixture's cards means working them
 * out again.
 */
#include "ui/scene/card/car001/CardListRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/scene/card/CardFixtures.h"

namespace VRDA::UI::Scene::Card::CAR001 {
namespace {

using namespace Testing;
using SortType = CardListRules::SortType;
using OrderType = CardListRules::OrderType;

// Each card differs from card 1 in one key only, card 8 in none: the chains' every level shows.
const CardList CHAIN_CARDS = MakeCards({
    {.uid = 1, .rarity = Rarity::R, .id = 10, .day = 1},
    {.uid = 2, .fighter = 102, .rarity = Rarity::SSR, .id = 20, .day = 1},
    {.uid = 3, .rarity = Rarity::R, .id = 11, .day = 1},
    {.uid = 4, .rarity = Rarity::R, .id = 10, .level = 5, .day = 1},
    {.uid = 5, .rarity = Rarity::R, .id = 10, .effect = 90, .day = 1},
    {.uid = 6, .rarity = Rarity::R, .id = 10, .day = 9},
    {.uid = 7, .fighter = 103, .rarity = Rarity::R, .id = 10, .day = 1},
    {.uid = 8, .rarity = Rarity::R, .id = 10, .day = 1},
});

struct SortCase {
    // Becomes the end of the test's name, so gtest needs it unique in the suite and made of
    // letters, digits and underscores.
    std::string name;
    SortType type;
    OrderType order;
    std::vector<std::int64_t> expected;
};

class SortChainTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortChainTest, OrdersByTheChainAndKeepsServerOrderOnFullTies) {
    const SortCase& c = GetParam();
    // RareDescending, traced: 2 leads as the SSR, 7 falls last on fighter 103, 3 leads the
    // remaining cards on master card 11, then 4 wins on level, 5 on effect and 6 on day, which
    // leaves 1 and 8 tied in list order. Ascending turns rarity, level, effect and day round, so 3
    // still leads its fighter's cards.
    const auto sorted = CardListRules::Sort(CHAIN_CARDS, CardListRules::Every(CHAIN_CARDS), c.type, c.order);
    EXPECT_EQ(UidsOf(CardListRules::Pick(CHAIN_CARDS, sorted)), c.expected);
}

// Fighter ascending and master card descending hold in both orders; 1 and 8 tie on every key.
INSTANTIATE_TEST_SUITE_P(
    Chains, SortChainTest,
    ::testing::Values(
        SortCase{"RareDescending", SortType::Rare, OrderType::DESCENDING, {2, 3, 4, 5, 6, 1, 8, 7}},
        SortCase{"RareAscending", SortType::Rare, OrderType::ASCENDING, {3, 1, 8, 6, 5, 4, 7, 2}},
        SortCase{"LvDescending", SortType::Lv, OrderType::DESCENDING, {4, 2, 3, 5, 6, 1, 8, 7}},
        SortCase{"LvAscending", SortType::Lv, OrderType::ASCENDING, {3, 1, 8, 6, 5, 7, 2, 4}},
        SortCase{"EffectDescending", SortType::Effect, OrderType::DESCENDING, {5, 3, 4, 6, 1, 8, 2, 7}},
        SortCase{"EffectAscending", SortType::Effect, OrderType::ASCENDING, {3, 1, 8, 6, 4, 2, 7, 5}},
        SortCase{"ObtainDescending", SortType::Obtain, OrderType::DESCENDING, {6, 2, 3, 4, 5, 1, 8, 7}},
        SortCase{"ObtainAscending", SortType::Obtain, OrderType::ASCENDING, {3, 1, 8, 5, 4, 7, 2, 6}},
        SortCase{
            "FighterKeepsServerOrder", SortType::Fighter, OrderType::ASCENDING, {1, 2, 3, 4, 5, 6, 7, 8}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return info.param.name; });

TEST(CardListRulesTest, TheSellableCardsComeFirstEachGroupInItsOrder) {
    const CardList owned = MakeCards({
        {.uid = 1, .lock = true},
        {.uid = 2},
        {.uid = 3, .fighter = 102},
        {.uid = 4, .entry = true},
        {.uid = 5},
        {.uid = 6, .favorite = true},
        {.uid = 7},
    });
    // Card 3 is its fighter's only card.
    const auto ordered =
        CardListRules::SellableFirst(owned, CardListRules::Every(owned), CardListRules::FighterCounts(owned));
    // 2, 5 and 7 are unprotected and their fighter has other cards, so they move to the front. 1,
    // 3, 4 and 6 follow, and both groups keep the order they had in the list.
    EXPECT_EQ(UidsOf(CardListRules::Pick(owned, ordered)), (std::vector<std::int64_t>{2, 5, 7, 1, 3, 4, 6}));
}

TEST(CardListRulesTest, AFilterListsEveryKeyAndAnEmptyListLetsNothingThrough) {
    const CardList owned =
        MakeCards({{.uid = 1}, {.uid = 2, .fighter = 102}, {.uid = 3, .rarity = Rarity::SR}});
    // A card has to match on attribute, fighter and rarity together. Card 2 drops out on fighter
    // 102, which leaves positions 0 and 2, that is uids 1 and 3.
    const Common::CardFilterData some({Attribute::Strike}, {101}, {Rarity::N, Rarity::SR});
    EXPECT_EQ(CardListRules::Filter(owned, some), (CardListRules::Positions{0, 2}));
    // The fighter list in the player's order, not sorted.
    const Common::CardFilterData unsorted({Attribute::Strike}, {103, 101}, {Rarity::N, Rarity::SR});
    EXPECT_EQ(CardListRules::Filter(owned, unsorted), (CardListRules::Positions{0, 2}));
    // Attribute and fighter match all three cards here, so only the empty rarity list can empty
    // the result.
    const Common::CardFilterData noRarity({Attribute::Strike}, {101, 102}, {});
    EXPECT_TRUE(CardListRules::Filter(owned, noRarity).empty());
}

TEST(CardListRulesTest, SellabilityCountsTheFightersCardsInTheirOwnList) {
    // Fighter 101 owns three cards of which one is locked; fighter 102 owns one.
    const CardList owned =
        MakeCards({{.uid = 1, .lock = true}, {.uid = 2}, {.uid = 3}, {.uid = 4, .fighter = 102}});
    // The same rule gives different answers for the two lists: uid 2 can go while fighter 101 owns
    // three cards, but here it is the only one of 101.
    const CardList shown = {owned[1], owned[3]};
    struct Case {
        CardRecord card;
        bool sellCard;
        bool sellSortCard;
    };
    const Case cases[] = {
        {owned[0], false, false},  // locked
        {owned[1], true, false},   // only card of its fighter among the shown
        {owned[3], false, false},  // only card of its fighter
        {MakeCard({.uid = 9, .entry = true}), false, false},
        {MakeCard({.uid = 9, .favorite = true}), false, false},
    };
    // The counted forms agree, the shown counts taken over the owned list's positions.
    const CardListRules::FighterCounts ownedCounts(owned);
    // Positions 1 and 3 are uids 2 and 4, the same cards as in shown, so the counts come to one
    // for fighter 101 and one for 102.
    const CardListRules::FighterCounts shownCounts = ownedCounts.Over({1, 3});
    for (const Case& c : cases) {
        // The uid 9 cards are not in the owned list. Their fighter 101 has three cards there, so
        // in this check only the team or favourite mark can refuse them.
        EXPECT_EQ(CardListRules::IsSellCard(*c.card, owned), c.sellCard) << c.card->UID();
        EXPECT_EQ(CardListRules::IsSellSortCard(*c.card, shown), c.sellSortCard) << c.card->UID();
        EXPECT_EQ(CardListRules::IsSellCard(*c.card, ownedCounts), c.sellCard) << c.card->UID();
        EXPECT_EQ(CardListRules::IsSellSortCard(*c.card, shownCounts), c.sellSortCard) << c.card->UID();
    }
}

TEST(CardListRulesTest, TheLastCardCountsProtectedCardsAndBothFormsAgree) {
    const CardList shown =
        MakeCards({{.uid = 1, .lock = true}, {.uid = 2}, {.uid = 3}, {.uid = 4, .fighter = 102}});
    const auto byFighter = CardListRules::GroupByFighter(shown);
    struct Case {
        std::vector<std::int64_t> selection;
        std::int64_t card;
        bool last;
    };
    const Case cases[] = {
        {{}, 2, false},     // three unselected, one of them locked
        {{2}, 3, false},    // the locked card still counts
        {{2, 3}, 1, true},  // only the locked one is left
        {{}, 4, true},      // a fighter's only card
    };
    for (const Case& c : cases) {
        // Uids run from 1 to 4 in list order, so the position is the uid less one; reordering the
        // cards above would break this.
        const CardData& card = *shown[static_cast<std::size_t>(c.card - 1)];
        EXPECT_EQ(CardListRules::IsLastCard(card, shown, c.selection), c.last) << c.card;
        EXPECT_EQ(CardListRules::IsLastCard(card, byFighter, c.selection), c.last) << c.card;
    }
    // Fighter 109 has no group at all, and a lookup that finds none has to answer false.
    EXPECT_FALSE(CardListRules::IsLastCard(*MakeCard({.uid = 9, .fighter = 109}), byFighter, {}));
}

TEST(CardListRulesTest, OnlyNeverRaisedFreeNAndRCardsAreBatchCandidates) {
    struct Case {
        CardShape shape;
        bool candidate;
    };
    // Rows that leave out the rarity get the fixture's default N, which is a candidate by itself,
    // so the one field they change is what refuses them.
    const Case cases[] = {
        {{.rarity = Rarity::N}, true},    {{.rarity = Rarity::R}, true}, {{.rarity = Rarity::SR}, false},
        {{.rarity = Rarity::SSR}, false}, {{.level = 2}, false},         {{.limitBreak = 1}, false},
        {{.awakening = 1}, false},        {{.lock = true}, false},       {{.entry = true}, false},
        {{.favorite = true}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardListRules::IsBatchSelect(*MakeCard(c.shape)), c.candidate)
            << static_cast<int>(c.shape.rarity) << " level " << c.shape.level;
    }
}

TEST(CardListRulesTest, TheBatchTakesNOldestFirstThenROldestFirstTiesInShownOrder) {
    const CardList shown = MakeCards({
        {.uid = 1, .rarity = Rarity::R, .day = 1},
        {.uid = 2, .day = 5},
        {.uid = 3, .rarity = Rarity::SR, .day = 1},
        {.uid = 4, .day = 2},
        {.uid = 5, .rarity = Rarity::R, .day = 1},
        {.uid = 6, .day = 2},
    });
    // The N cards go first: 4 and 6 share day 2 and keep their shown order, then 2 from day 5. The
    // R cards 1 and 5 follow although day 1 is older, and the SR card 3 is left out.
    EXPECT_EQ(UidsOf(CardListRules::BatchCandidates(shown)), (std::vector<std::int64_t>{4, 6, 2, 1, 5}));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Card::CAR001
