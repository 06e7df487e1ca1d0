// The card album's orders and filters and the still album's titles and tab filters, over records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/scene/album/alb002/ui/StillAlbumRows.h"
#include "ui/scene/album/alb003/ui/CardAlbumOrder.h"

namespace VRDA::UI::Scene::Album {
namespace {

using Infrastructure::Data::Album::CardAlbumData;
using Infrastructure::Data::Album::EventStillAlbumData;
using Infrastructure::Data::Album::FighterStillAlbumData;
using Infrastructure::Data::Album::MainStillAlbumData;
using Rarity = Infrastructure::Data::Card::CardData::Rarity;
using Attribute = Infrastructure::Data::Card::CardData::Attribute;

// Makes a record from the values the orders and filters depend on and fixes the rest. With the
// defaults a card is owned and of the Strike attribute, so a test spells out only what it varies.
std::shared_ptr<const CardAlbumData> AlbumCard(std::int32_t id, std::int32_t fighter, Rarity rarity,
                                               bool owned = true, Attribute attribute = Attribute::Strike) {
    return std::make_shared<const CardAlbumData>(id, nullptr, fighter, rarity, attribute, false, owned, false,
                                                 false, "icon_" + std::to_string(id));
}

// Reduces a list to its ids in the same order, so a single vector comparison checks both which
// cards remain and how they are sorted.
std::vector<std::int32_t> IdsOf(const ALB003::UI::CardAlbumList& cards) {
    std::vector<std::int32_t> ids;
    for (const auto& card : cards)
        ids.push_back(card->ID());
    return ids;
}

// Received out of order: two fighters, each with cards of two rarities, ties broken by card id.
ALB003::UI::CardAlbumList OrderFixture() {
    // The ids arrive as 6, 1, 5, 3, 2, 4, which matches none of the expected orders, so a sort
    // that returned its input unchanged would fail. Card 4 is the only one not owned.
    return {AlbumCard(6, 102, Rarity::R),   AlbumCard(1, 101, Rarity::R),
            AlbumCard(5, 102, Rarity::SSR), AlbumCard(3, 101, Rarity::SSR),
            AlbumCard(2, 101, Rarity::R),   AlbumCard(4, 102, Rarity::R, false)};
}

// Lists each value found in the cards, so that no filter drops a card. The sort and ownership
// flags keep their defaults until a test sets them.
ALB003::UI::CardAlbumView Everything(const ALB003::UI::CardAlbumList& cards) {
    return {.attributes = ALB003::UI::DistinctAttributes(cards),
            .fighters = ALB003::UI::DistinctFighterIds(cards),
            .rarities = ALB003::UI::DistinctRarities(cards)};
}

// The direction flag turns only the leading key. With fighter leading and ascending, fighter 101
// gives 3 (SSR), then 1 and 2 (both R, by id), and fighter 102 gives 5, then 4 and 6. Descending
// swaps the two fighter blocks but leaves the order inside each as it was.
TEST(CardAlbumOrderTest, EachKeyChainTurnsOnlyItsKeyWithTheDirection) {
    const auto cards = OrderFixture();
    const struct {
        const char* name;
        bool fighter;
        bool ascending;
        std::vector<std::int32_t> ids;
    } cases[] = {
        // Rarity stays descending (SSR first) inside a fighter, card ids ascending inside that.
        {"fighter ascending", true, true, {3, 1, 2, 5, 4, 6}},
        {"fighter descending", true, false, {5, 4, 6, 3, 1, 2}},
        // Fighter and card id stay ascending inside a rarity.
        {"rarity ascending", false, true, {1, 2, 4, 6, 3, 5}},
        {"rarity descending", false, false, {3, 5, 1, 2, 4, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh view for each case, because isPossession is switched on further down and must
        // not carry over to the next case.
        ALB003::UI::CardAlbumView view = Everything(cards);
        view.isFighterIdSort = c.fighter;
        view.isAscendingOrder = c.ascending;
        EXPECT_EQ(IdsOf(ALB003::UI::SortCardAlbum(cards, view)), c.ids);
        // Owned-only drops card 4 and keeps the order of the rest.
        view.isPossession = true;
        std::vector<std::int32_t> owned = c.ids;
        // Derives the owned-only expectation from the full one: 3, 1, 2, 5, 4, 6 becomes 3, 1, 2,
        // 5, 6.
        std::erase(owned, 4);
        EXPECT_EQ(IdsOf(ALB003::UI::SortCardAlbum(cards, view)), owned);
    }
}

// A card has to pass the attribute, fighter and rarity lists together. An empty list means that
// nothing is chosen, not that the filter is off, so a view with one empty list shows no cards even
// when the other two list everything.
TEST(CardAlbumOrderTest, FiltersKeepTheListedValuesAndAnEmptyListKeepsNothing) {
    const ALB003::UI::CardAlbumList cards = {AlbumCard(1, 101, Rarity::R, true, Attribute::Vital),
                                             AlbumCard(2, 102, Rarity::SR, true, Attribute::Strike),
                                             AlbumCard(3, 101, Rarity::SR, true, Attribute::Strike)};
    // The sort flags are left alone here, so the expected ids also pin the defaults, fighter first
    // and ascending: fighter 101 gives 3 (SR) before 1 (R), then fighter 102 gives 2. Sorting by
    // rarity first, or in descending order, would not give 3, 1, 2.
    const ALB003::UI::CardAlbumView all = Everything(cards);
    const struct {
        const char* name;
        // The designated initialisers below must follow the order in which the view declares its
        // members, or they will not compile.
        ALB003::UI::CardAlbumView view;
        std::vector<std::int32_t> ids;
    } cases[] = {
        {"everything", all, {3, 1, 2}},
        {"one fighter", {.attributes = all.attributes, .fighters = {102}, .rarities = all.rarities}, {2}},
        {"one rarity",
         {.attributes = all.attributes, .fighters = all.fighters, .rarities = {Rarity::R}},
         {1}},
        {"one attribute",
         {.attributes = {Attribute::Strike}, .fighters = all.fighters, .rarities = all.rarities},
         {3, 2}},
        {"no fighter", {.attributes = all.attributes, .fighters = {}, .rarities = all.rarities}, {}},
        {"no rarity", {.attributes = all.attributes, .fighters = all.fighters, .rarities = {}}, {}},
        {"no attribute", {.attributes = {}, .fighters = all.fighters, .rarities = all.rarities}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IdsOf(ALB003::UI::SortCardAlbum(cards, c.view)), c.ids);
    }
}

// Repeats are dropped and the first occurrence keeps its place, without sorting by value: fighters
// 104, 101, 104, 102 become 104, 101, 102, and rarities SR, N, SSR, N become SR, N, SSR.
TEST(CardAlbumOrderTest, DistinctValuesComeInFirstSeenOrder) {
    const ALB003::UI::CardAlbumList cards = {AlbumCard(1, 104, Rarity::SR, true, Attribute::Brave),
                                             AlbumCard(2, 101, Rarity::N, true, Attribute::Strike),
                                             AlbumCard(3, 104, Rarity::SSR, true, Attribute::Brave),
                                             AlbumCard(4, 102, Rarity::N, true, Attribute::Vital)};
    EXPECT_EQ(ALB003::UI::DistinctFighterIds(cards), (std::vector<std::int32_t>{104, 101, 102}));
    EXPECT_EQ(ALB003::UI::DistinctRarities(cards), (std::vector<Rarity>{Rarity::SR, Rarity::N, Rarity::SSR}));
    EXPECT_EQ(ALB003::UI::DistinctAttributes(cards),
              (std::vector<Attribute>{Attribute::Brave, Attribute::Strike, Attribute::Vital}));
}

// The kind of record decides how a title is made. A main still builds it from its chapter and
// episode numbers, with chapter 0 worded as the prologue, while an event still uses the name it
// carries.
TEST(StillAlbumRowsTest, TitlesFollowTheTab) {
    const struct {
        const char* name;
        std::vector<ALB002::UI::StillRow> rows;
        std::string title;
    } cases[] = {
        {"prologue",
         ALB002::UI::StillRows({std::make_shared<const MainStillAlbumData>(1, 0, 3, false, true, "t", "f")}),
         "序章3話"},
        {"chapter 2, episode 5",
         ALB002::UI::StillRows({std::make_shared<const MainStillAlbumData>(1, 2, 5, false, true, "t", "f")}),
         "2章5話"},
        {"fighter",
         ALB002::UI::StillRows(
             {std::make_shared<const FighterStillAlbumData>(1, 101, false, true, "t", "f")}),
         ""},
        {"event",
         ALB002::UI::StillRows(
             {std::make_shared<const EventStillAlbumData>(1, 7, "夏祭り", false, true, "t", "f")}),
         "夏祭り"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops the test before rows[0] is read from an empty list.
        ASSERT_EQ(c.rows.size(), 1u);
        EXPECT_EQ(c.rows[0].title, c.title);
    }
}

// The fourth constructor argument is the ownership flag: only record 1 has false there, and it is
// the one that owned-only removes. The ids come in as 3, 1, 2 and are never sorted, so each
// expected list is that sequence with some entries left out.
TEST(StillAlbumRowsTest, OwnedOnlyAndTheFighterListNarrowATabInTheOrderReceived) {
    const auto rows =
        ALB002::UI::StillRows({std::make_shared<const FighterStillAlbumData>(3, 102, false, true, "a", "A"),
                               std::make_shared<const FighterStillAlbumData>(1, 101, false, false, "b", "B"),
                               std::make_shared<const FighterStillAlbumData>(2, 101, false, true, "c", "C")});
    const auto ids = [](const std::vector<ALB002::UI::StillRow>& shown) {
        std::vector<std::int32_t> out;
        for (const auto& row : shown)
            out.push_back(row.id);
        return out;
    };
    using Tab = ALB002::UI::StillTab;
    // An empty fighter list hides every row on the fighter tab, but the same rows all come back
    // under Tab::Main, where the list is ignored.
    const struct {
        const char* name;
        Tab tab;
        bool owned;
        std::vector<std::int32_t> fighters;
        std::vector<std::int32_t> ids;
    } cases[] = {
        {"all fighters", Tab::Fighter, false, {101, 102}, {3, 1, 2}},
        {"owned only", Tab::Fighter, true, {101, 102}, {3, 2}},
        {"one fighter", Tab::Fighter, false, {101}, {1, 2}},
        {"no fighter chosen", Tab::Fighter, false, {}, {}},
        // Outside the fighter tab the fighter list plays no part.
        {"another tab", Tab::Main, false, {}, {3, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both conditions apply on the fighter tab: a row needs its fighter in the list and, when
        // owned is set, must be owned as well.
        EXPECT_EQ(ids(ALB002::UI::FilterStillRows(rows, c.tab, c.owned, c.fighters)), c.ids);
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Album
