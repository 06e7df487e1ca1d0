/*
 * Drives the card list panel inside a CardWorld, which enters the card screen with a given list,
 * taps tiles and switches between list and sell mode. The tests read what the player sees, such as
 * marks, darkened tiles, badges and the selected count, together with the panel's own SellCardList
 * and ShownCards. A test has to enter with its cards before it touches the panel. Facade replies
 * are queued ahead of the call that consumes them, and a started task is followed by stepping the
 * host, within a frame limit.
 */
#include "ui/scene/card/car001/CardListUIPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Text.h"
#include "tests/ui/scene/card/CardWorld.h"
#include "ui/scene/common/card/EntryIcon.h"
#include "ui/scene/common/card/SpIcon.h"
#include "ui/shell/cache/CardListCache.h"
#include "ui/shell/project/AppData.h"

namespace VRDA::UI::Scene::Card::CAR001 {
namespace {

using namespace Testing;
using SelectType = CardListUIPanel::SelectType;
using Selection = std::vector<std::int64_t>;

class CardListUIPanelTest : public ::testing::Test {
protected:
    std::string SelectedText() { return CardWorld::Panel().GetParts().selectCardText->GetText(); }

    // gtest builds the fixture anew for each test, so a selection or filter made in one test is
    // not there in the next.
    CardWorld w;
};

// Which marks the card's tile shows: the team-or-favourite mark and the special-effect mark.
struct Marks {
    bool entry = false;
    bool special = false;
    bool operator==(const Marks&) const = default;
};
Marks MarksOf(std::int64_t uid) {
    const auto* icon = CardWorld::IconOf(uid);
    // A card without a tile reads as having neither mark.
    if (!icon) {
        return {};
    }
    // ActiveSelf reads a mark's own switch and ignores its parents, so the marks can be read
    // whether or not the panel around them is visible.
    return {icon->GetParts().entryIcon->GetParts().icon->GetGameObject().ActiveSelf(),
            icon->GetParts().specialIcon->GetParts().iconObject->ActiveSelf()};
}

TEST_F(CardListUIPanelTest, EveryBuildOfTheListShowsTheFavouriteTeamAndSpecialMarks) {
    const CardList cards = MakeCards({{.uid = 1, .favorite = true},
                                      {.uid = 2, .entry = true},
                                      {.uid = 3, .special = true},
                                      {.uid = 4, .fighter = 102}});
    const auto expectMarks = [](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(MarksOf(1), (Marks{true, false}));
        EXPECT_EQ(MarksOf(2), (Marks{true, false}));
        EXPECT_EQ(MarksOf(3), (Marks{false, true}));
        EXPECT_EQ(MarksOf(4), (Marks{false, false}));
    };
    ASSERT_TRUE(w.Enter(cards));
    expectMarks("opened");

    // Back from a card's detail the list is built again while it is still hidden.
    CardWorld::Panel().GetGameObject().SetActive(false);
    // Going back asks for the list again, so its reply has to be waiting before BackCardList
    // starts.
    w.facades.Card().OnGetCardListInfoData.Answer(ListOf(cards));
    Platform::Task<void> back = CardWorld::Screen()->BackCardList();
    w.Host().RunUntil(
        [&] { return back.IsCompleted() && CardWorld::Panel().GetGameObject().ActiveInHierarchy(); }, 300);
    ASSERT_TRUE(CardWorld::Panel().GetGameObject().ActiveInHierarchy());
    w.Host().Step(10);
    expectMarks("back from the detail");
}

TEST_F(CardListUIPanelTest, AFightersLastUnselectedCardDarkensAndRefusesTheTap) {
    // Fighter 101 has two free cards; fighter 102 three, one of them locked.
    ASSERT_TRUE(w.Enter(MakeCards({{.uid = 1},
                                   {.uid = 2},
                                   {.uid = 3, .fighter = 102},
                                   {.uid = 4, .fighter = 102},
                                   {.uid = 5, .fighter = 102, .lock = true}})));
    w.Mode(SelectType::SELL);
    w.TapCard(1);
    // With 1 selected, 2 is the last unselected card of fighter 101. Its tile darkens and the next
    // tap must leave the selection as it was; taking 1 out again lifts the block.
    EXPECT_TRUE(w.Dark(2));
    w.TapCard(2);
    EXPECT_EQ(w.Panel().SellCardList(), Selection{1});
    w.TapCard(1);
    EXPECT_FALSE(w.Dark(2));
    EXPECT_TRUE(w.Panel().SellCardList().empty());

    // A protected card still counts: both free cards of 102 go.
    w.TapCard(3);
    w.TapCard(4);
    EXPECT_EQ(w.Panel().SellCardList(), (Selection{3, 4}));
    // A badge is the card's place in the selection, counted from one. Taking out 3, which was
    // first, moves 4 from 2 to 1.
    EXPECT_EQ(w.Panel().BadgeOf(4), 2);
    EXPECT_EQ(SelectedText(), "2");
    w.TapCard(3);
    EXPECT_EQ(w.Panel().BadgeOf(4), 1);
}

TEST_F(CardListUIPanelTest, TheBatchTakesTheTwentyOldestAndTheTwentiethDarkensTheRest) {
    // Five newer cards of fighter 100 sort first; every fighter keeps a locked card.
    std::vector<CardShape> shapes;
    for (std::int64_t uid = 1; uid <= 5; ++uid) {
        // Days 101 to 105 make these the newest free cards, so a batch that merely followed the
        // shown order would pick them first.
        shapes.push_back({.uid = uid, .fighter = 100, .day = 100 + static_cast<std::int32_t>(uid)});
    }
    for (std::int64_t uid = 6; uid <= 25; ++uid) {
        shapes.push_back({.uid = uid, .day = static_cast<std::int32_t>(uid)});
    }
    // The locked cards keep a card back for both fighters. Without uid 27 the batch could not take
    // all twenty free cards of fighter 101, because the last one would be refused.
    shapes.push_back({.uid = 26, .fighter = 100, .lock = true});
    shapes.push_back({.uid = 27, .lock = true});
    ASSERT_TRUE(w.Enter(MakeCards(shapes)));
    w.Mode(SelectType::SELL);
    w.Panel().OnClickBatchSelectButton();
    w.Host().Step(2);
    Selection oldest;
    for (std::int64_t uid = 6; uid <= 25; ++uid) {
        oldest.push_back(uid);
    }
    EXPECT_EQ(w.Panel().SellCardList(), oldest);
    EXPECT_EQ(SelectedText(), "20");
    // Card 1 is free and its fighter has others left, so what darkens it is the limit of twenty.
    // Its tap is refused until 6 is taken out and the count falls to 19.
    EXPECT_TRUE(w.Dark(1));
    w.TapCard(1);
    EXPECT_EQ(w.Panel().SellCardList().size(), 20u);
    w.TapCard(6);
    EXPECT_EQ(SelectedText(), "19");
    EXPECT_FALSE(w.Dark(1));
}

TEST_F(CardListUIPanelTest, TheBatchTakesNBeforeRAndNeverSR) {
    std::vector<CardShape> shapes;
    for (std::int64_t uid = 1; uid <= 5; ++uid) {
        shapes.push_back({.uid = uid, .day = 200});
    }
    for (std::int64_t uid = 6; uid <= 35; ++uid) {
        // Days 6 to 35 are older than the N cards' day 200, so going by age alone would put the R
        // cards first.
        shapes.push_back({.uid = uid, .rarity = Rarity::R, .day = static_cast<std::int32_t>(uid)});
    }
    shapes.push_back({.uid = 36, .rarity = Rarity::SR, .day = 1});
    shapes.push_back({.uid = 37, .lock = true});
    ASSERT_TRUE(w.Enter(MakeCards(shapes)));
    w.Mode(SelectType::SELL);
    w.Panel().OnClickBatchSelectButton();
    Selection expected{1, 2, 3, 4, 5};
    // The five N cards leave fifteen of the twenty places, which go to the oldest R cards, 6 to
    // 20.
    for (std::int64_t uid = 6; uid <= 20; ++uid) {
        expected.push_back(uid);
    }
    EXPECT_EQ(w.Panel().SellCardList(), expected);
}

TEST_F(CardListUIPanelTest, EveryChangeOfWhatIsShownEmptiesTheSelection) {
    const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}, {.uid = 3}});
    ASSERT_TRUE(w.Enter(cards));
    CardListUIPanel& panel = w.Panel();
    // ASSERT_EQ may only stand in a function returning void, and when it fails it leaves this
    // lambda, not the whole test.
    const auto select = [&] {
        w.TapCard(1);
        ASSERT_EQ(panel.SellCardList().size(), 1u);
    };
    w.Mode(SelectType::SELL);
    select();
    // The panel's own filter is applied again unchanged, so the selection has to go even when the
    // same cards stay on show.
    panel.FilterCard(panel.FilterData());
    EXPECT_TRUE(panel.SellCardList().empty()) << "filter";
    select();
    panel.UpdateSortType(CardListRules::SortType::Lv);
    EXPECT_TRUE(panel.SellCardList().empty()) << "sort";
    select();
    panel.OnClickOrderChangeButton();
    EXPECT_TRUE(panel.SellCardList().empty()) << "order";
    select();
    w.Mode(SelectType::CARDLIST);
    w.Mode(SelectType::SELL);
    EXPECT_TRUE(panel.SellCardList().empty()) << "mode";
    EXPECT_EQ(SelectedText(), "0");
}

TEST_F(CardListUIPanelTest, ALockedSelectedCardLeavesTheSelection) {
    const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}, {.uid = 3}});
    ASSERT_TRUE(w.Enter(cards));
    w.Mode(SelectType::SELL);
    w.TapCard(1);
    w.TapCard(2);
    const CardRecord locked = MakeCard({.uid = 1, .lock = true});
    // The update brings a new record for uid 1 in place of the old one. The card leaves the
    // selection, 2 moves up to badge 1, and the tile must hold the new record.
    w.Panel().UpdateCardLock(locked, {locked, cards[1], cards[2]});
    EXPECT_EQ(w.Panel().SellCardList(), Selection{2});
    EXPECT_EQ(w.Panel().BadgeOf(2), 1);
    EXPECT_TRUE(w.Dark(1));
    EXPECT_EQ(CardWorld::IconOf(1)->CardData(), locked);
}

TEST_F(CardListUIPanelTest, AFightersFirstCardArrivingLaterIsShownUntilTheFilterIsSet) {
    ASSERT_TRUE(w.Enter(MakeCards({{.uid = 1}})));
    const CardList more = MakeCards({{.uid = 1}, {.uid = 2, .fighter = 105}});
    // The panel is initialised a second time, now with a fighter that was not among the cards when
    // its default filter was made. As the player has set no filter, fighter 105 must come through.
    Platform::Task<bool> again = w.Panel().Initialize(more, 200);
    w.Host().RunUntil([&] { return again.IsCompleted(); }, 60);
    ASSERT_TRUE(again.Result());
    EXPECT_EQ(UidsOf(w.Panel().ShownCards()), (Selection{1, 2}));

    // A filter the player set stays as it is.
    w.Panel().FilterCard(std::make_shared<const Common::CardFilterData>(
        std::vector<Attribute>{Attribute::Strike}, std::vector<std::int32_t>{101},
        std::vector<Rarity>{Rarity::N}));
    Platform::Task<bool> third =
        w.Panel().Initialize(MakeCards({{.uid = 1}, {.uid = 3, .fighter = 106}}), 200);
    w.Host().RunUntil([&] { return third.IsCompleted(); }, 60);
    // Card 3 belongs to fighter 106, which the player's list of just 101 does not name, so it
    // stays hidden.
    EXPECT_EQ(UidsOf(w.Panel().ShownCards()), Selection{1});
}

TEST_F(CardListUIPanelTest, AnEmptyFilterListShowsNothingAndTheCountShowsTheCapacity) {
    ASSERT_TRUE(w.Enter(MakeCards({{.uid = 1}, {.uid = 2}}), 57));
    // The first number is the count of owned cards, the second the capacity given to Enter.
    EXPECT_EQ(w.Panel().GetParts().cardNumText->GetText(), "2/57");
    w.Panel().FilterCard(std::make_shared<const Common::CardFilterData>(
        std::vector<Attribute>{}, std::vector<std::int32_t>{101}, std::vector<Rarity>{Rarity::N}));
    EXPECT_TRUE(w.Panel().ShownCards().empty());
}

TEST_F(CardListUIPanelTest, WithoutCardsTheGridStaysEmptyAndAMissingIconFailsTheBuild) {
    ASSERT_TRUE(w.Enter({}));
    w.Panel().OnClickBatchSelectButton();
    w.Panel().UpdateSortType(CardListRules::SortType::Obtain);
    EXPECT_TRUE(w.Panel().ShownCards().empty());

    // The next sprite request finds nothing, and Initialize must report that as false once its
    // task ends.
    w.facades.Asset().OnGetSprite.Answer(std::nullopt);
    Platform::Task<bool> failing = w.Panel().Initialize(MakeCards({{.uid = 1}}), 200);
    w.Host().RunUntil([&] { return failing.IsCompleted(); }, 60);
    EXPECT_FALSE(failing.Result());
}

TEST_F(CardListUIPanelTest, TheDefaultsAreStoredOnceAndTheSellModeSortsSellableFirst) {
    ASSERT_TRUE(w.Enter(MakeCards({{.uid = 1, .rarity = Rarity::SR},
                                   {.uid = 2, .lock = true},
                                   {.uid = 3, .rarity = Rarity::R},
                                   {.uid = 4}})));
    const auto& cache = w.Root().App()->CardListCache();
    EXPECT_EQ(cache.CardListSrotData()->Order(), Common::CardSortData::OrderType::DESCENDING);
    EXPECT_EQ(UidsOf(w.Panel().ShownCards()), (Selection{1, 3, 4, 2}));
    // Sell mode keeps sort data of its own: the list starts descending, the sale ascending.
    w.Mode(SelectType::SELL);
    EXPECT_EQ(cache.CardSellSortData()->Order(), Common::CardSortData::OrderType::ASCENDING);
    // The sellable cards run 4, 3, 1, that is N, R, SR. Card 2 is an N as well, but its lock puts
    // it behind them.
    EXPECT_EQ(UidsOf(w.Panel().ShownCards()), (Selection{4, 3, 1, 2}));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Card::CAR001
