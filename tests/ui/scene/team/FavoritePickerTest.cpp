/*
 * Checks which cards the favourite picker lists and in what order. The first tests call
 * FavoritePickerCards directly with hand-made cards, an optional filter and an optional sort. The
 * later ones enter the whole screen and follow the sort and filter held in the app's team cache,
 * which the picker's order button changes. Lists are compared as uids, because two copies of one
 * master card can be told apart in no other field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "tests/ui/scene/team/TeamEditWorld.h"
#include "ui/scene/common/CardFilterData.h"
#include "ui/scene/common/CardSortData.h"
#include "ui/shell/cache/TeamCache.h"
#include "ui/shell/project/AppData.h"

namespace VRDA::UI::Scene::Team::HEN001::Testing {
namespace {

using Common::CardFilterData;
using Common::CardSortData;
using SortType = CardSortData::SortTypes;
using Order = CardSortData::OrderType;
using Rarity = Data::Card::CardData::Rarity;

struct Row {
    std::int64_t uid;
    std::int32_t id;
    std::int32_t fighter;
    Rarity rarity;
    std::int32_t level;
    std::int32_t effect;
    std::int64_t obtained;
};

// Keeps the rows' order, which matters to the tests on ties and on lists without a sort.
UI::FavoriteCards Cards(const std::vector<Row>& rows) {
    UI::FavoriteCards cards;
    for (const Row& row : rows) {
        // A new object for each row, since it is moved from below and must not carry values over
        // to the next card.
        Data::Team::EditCardData::Fields fields;
        fields.card.uid = row.uid;
        fields.card.id = row.id;
        fields.card.fighterId = row.fighter;
        fields.card.rarityType = row.rarity;
        fields.card.level = row.level;
        fields.card.effectValue = row.effect;
        // The product needs 64 bits: an obtained value of 300 already gives 3,000,000,000. Only
        // the order of the times matters to these tests.
        fields.card.timeStamp = Platform::DateTime(row.obtained * 10'000'000LL);
        cards.push_back(std::make_shared<const Data::Team::EditCardData>(std::move(fields)));
    }
    return cards;
}

// Entries are dereferenced without a check, so the list must hold no null.
std::vector<std::int64_t> PickedUids(const UI::FavoriteCards& cards) {
    std::vector<std::int64_t> uids;
    for (const auto& card : cards) {
        uids.push_back(card->UID());
    }
    return uids;
}

// Six cards: 1 and 2 are copies of one master card equal on every key; 3 the only level 50 card; 4 and 5 of
// fighters 101 and 102 on equal rarity and level; 6 an N card obtained first.
const std::vector<Row> SIX{
    {1, 900, 103, Rarity::SR, 40, 5, 300}, {2, 900, 103, Rarity::SR, 40, 5, 300},
    {3, 800, 104, Rarity::R, 50, 1, 200},  {4, 700, 102, Rarity::SR, 40, 5, 400},
    {5, 701, 101, Rarity::SR, 40, 5, 500}, {6, 600, 101, Rarity::N, 10, 9, 100},
};

TEST(FavoritePickerTest, EachSortKeyLeadsItsChainAndTiesKeepTheCardListOrder) {
    struct Case {
        const char* name;
        SortType type;
        Order order;
        std::vector<std::int64_t> uids;
    };
    // Only the leading key follows the order, so ascending is not descending read backwards.
    // Effect descending puts card 6 first with 9, then the four cards with 5 by fighter (5 of 101,
    // 4 of 102, 1 and 2 of 103), and card 3 last with 1.
    const Case cases[] = {
        // SR first; among them fighter 101 before 102 before 103; the two copies keep their order.
        {"rare descending", SortType::Rare, Order::DESCENDING, {5, 4, 1, 2, 3, 6}},
        {"rare ascending", SortType::Rare, Order::ASCENDING, {6, 3, 5, 4, 1, 2}},
        // Level 50 before the level 40 cards of any rarity; fighter id ascending among those.
        {"level descending", SortType::Lv, Order::DESCENDING, {3, 5, 4, 1, 2, 6}},
        {"effect descending", SortType::Effect, Order::DESCENDING, {6, 5, 4, 1, 2, 3}},
        {"obtained ascending", SortType::Obtain, Order::ASCENDING, {6, 3, 1, 2, 4, 5}},
        // Sorting by fighter keeps the card list as it is.
        {"fighter", SortType::Fighter, Order::DESCENDING, {1, 2, 3, 4, 5, 6}},
    };
    const auto cards = Cards(SIX);
    for (const Case& c : cases) {
        const CardSortData sort(c.type, c.order);
        // A null filter lets every card through, so only the sort is at work here.
        EXPECT_EQ(PickedUids(UI::FavoritePickerCards(cards, nullptr, &sort)), c.uids) << c.name;
    }
}

TEST(FavoritePickerTest, TheMasterCardIdDescendsAndTheFighterIdAscendsWhateverTheOrder) {
    // Equal rarity: fighter first, then the higher master card id, then level by the order.
    const auto cards = Cards({{1, 10, 102, Rarity::R, 1, 0, 0},
                              {2, 20, 101, Rarity::R, 1, 0, 0},
                              {3, 30, 101, Rarity::R, 1, 0, 0},
                              {4, 30, 101, Rarity::R, 9, 0, 0}});
    // Fighter 101 puts cards 2, 3 and 4 before card 1, and master id 30 puts 3 and 4 before 2.
    // Just the levels 1 and 9 are left to the order, so only cards 3 and 4 trade places between
    // the two runs.
    for (const Order order : {Order::ASCENDING, Order::DESCENDING}) {
        const CardSortData sort(SortType::Rare, order);
        const std::vector<std::int64_t> expected = order == Order::ASCENDING
                                                       ? std::vector<std::int64_t>{3, 4, 2, 1}
                                                       : std::vector<std::int64_t>{4, 3, 2, 1};
        EXPECT_EQ(PickedUids(UI::FavoritePickerCards(cards, nullptr, &sort)), expected);
    }
}

TEST(FavoritePickerTest, OnlyTheFiltersFightersCountAndNoCardsListNothing) {
    const auto cards = Cards(SIX);
    // Attributes and rarities that match no card do not hide any.
    const CardFilterData filter({CardFilterData::Attribute::Vital}, {101, 104}, {Rarity::SSR});
    // Fighter 101 has cards 5 and 6, fighter 104 has card 3. With a null sort they stay in card
    // list order: 3, 5, 6.
    EXPECT_EQ(PickedUids(UI::FavoritePickerCards(cards, &filter, nullptr)),
              (std::vector<std::int64_t>{3, 5, 6}));
    const CardSortData sort(SortType::Rare, Order::DESCENDING);
    EXPECT_TRUE(UI::FavoritePickerCards({}, &filter, &sort).empty());
}

TEST(FavoritePickerTest, TheFirstOpeningSortsByRarityDescendingOverEveryFighterWithACard) {
    TeamEditWorld w;
    w.Enter();
    const auto& cache = w.world.Root().App()->TeamCache();
    // Stops the test if nothing was cached, because the sort and filter data are dereferenced
    // next.
    ASSERT_TRUE(cache.ExistsCache());
    EXPECT_EQ(cache.FavoriteSortData()->SortType(), SortType::Rare);
    EXPECT_EQ(cache.FavoriteSortData()->Order(), Order::DESCENDING);
    EXPECT_EQ(cache.FavoriteFilterData()->FighterIDList(), (std::vector<std::int32_t>{101, 102, 103}));
    const auto& parts = w.Parts().favoriteCardSelectDialog->GetPickerParts();
    EXPECT_TRUE(parts.descendingButton->ActiveSelf());
    EXPECT_FALSE(parts.ascendingButton->ActiveSelf());
    EXPECT_EQ(parts.cardNumText->GetText(), "4 / 200");
    // There are 28 icon views for four listed cards, so the number of views does not tell how many
    // cards are listed.
    EXPECT_EQ(w.Parts().favoriteCardSelectDialog->IconViews().size(), 28u);
}

TEST(FavoritePickerTest, TheOrderButtonFlipsTheCachedOrderAndListsAgain) {
    // The two copies of master card 1001 differ in level only.
    Sample sample;
    // Raises card 11 above its copy 14. Descending then gives 11, 14 and ascending 14, 11, while
    // 12 and 13 keep their places.
    sample.cards[0].level = 5;
    TeamEditWorld w(sample);
    w.Enter();
    UI::FavoriteCardSelectDialog& picker = *w.Parts().favoriteCardSelectDialog;
    // The task is held in a local so that it lives through the steps and checks that follow.
    Platform::Task<void> tap = w.Group().OnClickFavoriteFighterSlot(2);
    w.Step();
    EXPECT_EQ(PickedUids(picker.SortCardDataList()), (std::vector<std::int64_t>{11, 14, 12, 13}));
    picker.OnClickOrderChangeButton();
    EXPECT_EQ(w.world.Root().App()->TeamCache().FavoriteSortData()->Order(), Order::ASCENDING);
    EXPECT_TRUE(picker.GetPickerParts().ascendingButton->ActiveSelf());
    EXPECT_FALSE(picker.GetPickerParts().descendingButton->ActiveSelf());
    EXPECT_EQ(PickedUids(picker.SortCardDataList()), (std::vector<std::int64_t>{14, 11, 12, 13}));
}

TEST(FavoritePickerTest, ANewFightersCardsAreListedUntilThePlayerPicksAFilter) {
    TeamEditWorld w;
    w.Enter();
    UI::FavoriteCardSelectDialog& picker = *w.Parts().favoriteCardSelectDialog;
    Sample later;
    // Fighter 104 had no card when the screen opened, so a filter frozen at fighters 101, 102 and
    // 103 would hide card 15.
    later.cards.push_back({15, 1004, 104});
    picker.UpdateCardList(later.Cards());
    Platform::Task<void> tap = w.Group().OnClickFavoriteFighterSlot(2);
    w.Step();
    const auto listed = PickedUids(picker.SortCardDataList());
    EXPECT_NE(std::find(listed.begin(), listed.end(), 15), listed.end());

    // From here the filter is the player's own choice, and new cards must no longer widen it.
    picker.FilterCard(std::make_shared<const CardFilterData>(
        std::vector<CardFilterData::Attribute>{}, std::vector<std::int32_t>{101}, std::vector<Rarity>{}));
    EXPECT_EQ(PickedUids(picker.SortCardDataList()), (std::vector<std::int64_t>{11, 14}));
    // Card 16 belongs to fighter 102. It would show up below if the update or the second opening
    // reset the filter to all fighters.
    later.cards.push_back({16, 1005, 102});
    picker.UpdateCardList(later.Cards());
    // The picker is closed and given time to finish before the slot is tapped again, so the last
    // check sees a real second opening.
    picker.Close();
    w.Step(30);
    Platform::Task<void> again = w.Group().OnClickFavoriteFighterSlot(2);
    w.Step();
    EXPECT_EQ(PickedUids(picker.SortCardDataList()), (std::vector<std::int64_t>{11, 14}));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Team::HEN001::Testing
