/*
 * Checks the sequence helpers that filter, project, join, sort, group and sum up vectors. Most
 * tests run on the same small constant card list, in which two cards share a fighter, so that
 * matches, repeated keys and groups all occur. Results are compared in full, usually as a list of
 * ids, because the order of the output is part of what is promised. Helpers that need an element
 * or a unique key throw when there is none.
 */
#include "platform/core/Seq.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Platform {
namespace {

struct Card {
    int id;
    int fighter;
    std::string name;
    bool operator==(const Card&) const = default;
};

// Cards 1 and 3 share fighter 10. That makes the fighter a repeated key, which the tests for
// distinct, grouping and dictionaries rely on.
const std::vector<Card> CARDS = {{1, 10, "a"}, {2, 20, "b"}, {3, 10, "c"}, {4, 30, "d"}};

struct Fighter {
    int id;
    std::string name;
};

// The ids are unique within each list, so comparing them is enough to check both content and
// order.
std::vector<int> Ids(const std::vector<Card>& cards) {
    return Seq::Select(cards, [](const Card& c) { return c.id; });
}

TEST(SeqTest, WhereAndSelectKeepOrderAndMayUseTheIndex) {
    EXPECT_EQ(Ids(Seq::Where(CARDS, [](const Card& c) { return c.fighter == 10; })),
              (std::vector<int>{1, 3}));
    // The index is the position in the input, starting at 0, so odd positions pick cards 2 and 4.
    EXPECT_EQ(Ids(Seq::Where(CARDS, [](const Card&, int index) { return index % 2 == 1; })),
              (std::vector<int>{2, 4}));
    EXPECT_EQ(Seq::Select(CARDS, [](const Card& c, int index) { return c.id * 10 + index; }),
              (std::vector<int>{10, 21, 32, 43}));
}

TEST(SeqTest, JoinWalksOuterThenInnerOrderWithOneResultPerMatch) {
    const std::vector<Fighter> fighters = {{30, "z"}, {10, "x"}, {10, "x2"}, {40, "unused"}};
    // The cards decide the order, so "dz" comes last although fighter 30 stands first in its list.
    // Card b has no fighter and fighter 40 no card, and both vanish.
    const auto joined = Seq::Join(
        CARDS, fighters, [](const Card& c) { return c.fighter; }, [](const Fighter& f) { return f.id; },
        [](const Card& c, const Fighter& f) { return c.name + f.name; });
    EXPECT_EQ(joined, (std::vector<std::string>{"ax", "ax2", "cx", "cx2", "dz"}));
}

TEST(SeqTest, GroupJoinGivesEveryOuterElementItsMatches) {
    const std::vector<Fighter> fighters = {{10, "x"}, {20, "y"}, {50, "none"}};
    // Fighter 50 still gets a row with an empty list, while card 4, whose fighter is not in the
    // outer list, appears nowhere.
    const auto grouped = Seq::GroupJoin(
        fighters, CARDS, [](const Fighter& f) { return f.id; }, [](const Card& c) { return c.fighter; },
        [](const Fighter& f, const std::vector<Card>& cards) { return std::pair(f.name, Ids(cards)); });
    ASSERT_EQ(grouped.size(), 3u);
    EXPECT_EQ(grouped[0], (std::pair<std::string, std::vector<int>>{"x", {1, 3}}));
    EXPECT_EQ(grouped[1], (std::pair<std::string, std::vector<int>>{"y", {2}}));
    EXPECT_EQ(grouped[2], (std::pair<std::string, std::vector<int>>{"none", {}}));
}

TEST(SeqTest, LeftJoinKeepsOuterElementsWithoutMatches) {
    const std::vector<Fighter> fighters = {{10, "x"}, {10, "x2"}, {20, "y"}};
    // An unmatched card reaches the callback once with a null pointer, which gives "d-"; a card
    // with two matches still gives two results.
    const auto joined = Seq::LeftJoin(
        CARDS, fighters, [](const Card& c) { return c.fighter; }, [](const Fighter& f) { return f.id; },
        [](const Card& c, const Fighter* f) { return c.name + (f ? f->name : "-"); });
    EXPECT_EQ(joined, (std::vector<std::string>{"ax", "ax2", "by", "cx", "cx2", "d-"}));
}

TEST(SeqTest, DistinctByKeepsTheFirst) {
    EXPECT_EQ(Ids(Seq::DistinctBy(CARDS, [](const Card& c) { return c.fighter; })),
              (std::vector<int>{1, 2, 4}));
}

TEST(SeqTest, OrderingIsStableInMixedDirections) {
    const std::vector<Card> cards = {{1, 2, "b"}, {2, 1, "a"}, {3, 2, "a"},
                                     {4, 1, "b"}, {5, 2, "a"}, {6, 1, "a"}};
    EXPECT_EQ(Ids(Seq::OrderBy(cards, [](const Card& c) { return c.fighter; })),
              (std::vector<int>{2, 4, 6, 1, 3, 5}));
    // Descending order must not be an ascending sort read backwards: equal fighters keep their
    // input order 1, 3, 5.
    EXPECT_EQ(Ids(Seq::OrderByDescending(cards, [](const Card& c) { return c.fighter; })),
              (std::vector<int>{1, 3, 5, 2, 4, 6}));
    // A further key only orders cards that tie on the keys before it. Among fighter 2 the names of
    // cards 1, 3 and 5 are b, a and a, which gives 3, 5, 1; fighter 1 follows with 2, 6, 4.
    EXPECT_EQ(
        Ids(Seq::OrderByDescending(cards, [](const Card& c) { return c.fighter; }).ThenBy([](const Card& c) {
            return c.name;
        })),
        (std::vector<int>{3, 5, 1, 2, 6, 4}));
    // Name a holds cards 2, 3, 5 and 6. Fighter downwards puts 3 and 5 before 2 and 6, and id
    // downwards then turns each pair around.
    EXPECT_EQ(Ids(Seq::OrderBy(cards, [](const Card& c) { return c.name; })
                      .ThenByDescending([](const Card& c) { return c.fighter; })
                      .ThenByDescending([](const Card& c) { return c.id; })),
              (std::vector<int>{5, 3, 6, 2, 1, 4}));
}

TEST(SeqTest, AChainOfKeysOrdersAsOneStableSortByTheWholeChain) {
    // Many ties under the first keys, so that each further key sorts runs of every length.
    std::vector<Card> cards;
    // The fighter comes out as id mod 3 and the letter as id mod 4, so the pair repeats after 12
    // cards and five cards share each pair. Those five differ in id mod 5, which lets the third
    // key settle what the first two leave open.
    for (int id = 1; id <= 60; ++id) {
        cards.push_back({id, id * 7 % 3, std::string(1, static_cast<char>('a' + id * 5 % 4))});
    }
    const auto fighter = [](const Card& c) { return c.fighter; };
    const auto name = [](const Card& c) { return c.name; };
    // Returns the id modulo 5, not the id itself, so it has ties of its own over the whole list.
    const auto byId = [](const Card& c) { return c.id % 5; };
    // Pairs the result of a chain of keys with one comparison that states the whole chain at once.
    // That comparison must be a strict less-than, as std::stable_sort requires.
    struct Chain {
        const char* name;
        std::vector<Card> sorted;
        std::function<bool(const Card&, const Card&)> before;
    };
    const std::vector<Chain> chains{
        {"fighter down", Seq::OrderByDescending(cards, fighter),
         [](const Card& a, const Card& b) { return a.fighter > b.fighter; }},
        {"fighter, name down", Seq::OrderBy(cards, fighter).ThenByDescending(name),
         [](const Card& a, const Card& b) {
             return a.fighter != b.fighter ? a.fighter < b.fighter : a.name > b.name;
         }},
        {"name down, fighter, id mod 5 down",
         Seq::OrderByDescending(cards, name).ThenBy(fighter).ThenByDescending(byId),
         [](const Card& a, const Card& b) {
             if (a.name != b.name) {
                 return a.name > b.name;
             }
             return a.fighter != b.fighter ? a.fighter < b.fighter : a.id % 5 > b.id % 5;
         }},
    };
    for (const Chain& chain : chains) {
        std::vector<Card> expected = cards;
        // The standard library's stable sort serves as the reference, and cards that tie under the
        // whole chain must keep their input order in both results.
        std::stable_sort(expected.begin(), expected.end(), chain.before);
        EXPECT_EQ(Ids(chain.sorted), Ids(expected)) << chain.name;
    }
    // A comparison given whole sorts stably too.
    const std::vector<Card> compared =
        Seq::Ordered<Card>(cards, [](const Card& a, const Card& b) { return a.fighter - b.fighter; }).Items();
    // The comparison given to Ordered answers with a number whose sign tells the order; the
    // reference sort wants the same order as a bool.
    std::vector<Card> expected = cards;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Card& a, const Card& b) { return a.fighter < b.fighter; });
    EXPECT_EQ(Ids(compared), Ids(expected));
}

TEST(SeqTest, FirstThrowsWhenNothingIsThere) {
    const std::vector<Card> none;
    EXPECT_EQ(Seq::First(CARDS).id, 1);
    EXPECT_EQ(Seq::First(CARDS, [](const Card& c) { return c.fighter == 30; }).id, 4);
    // An empty list and a predicate without a match end in the same exception.
    EXPECT_THROW(Seq::First(none), InvalidOperationException);
    EXPECT_THROW(Seq::First(CARDS, [](const Card& c) { return c.fighter == 99; }), InvalidOperationException);
}

TEST(SeqTest, FirstOrDefaultAnswersEmptyOrTheGivenDefault) {
    const std::vector<Card> none;
    // Without a given default the answer is an optional, so absence can be told from any real
    // card.
    EXPECT_EQ(Seq::FirstOrDefault(none), std::nullopt);
    EXPECT_EQ(Seq::FirstOrDefault(CARDS)->id, 1);
    EXPECT_EQ(Seq::FirstOrDefault(CARDS, [](const Card& c) { return c.fighter == 10 && c.id > 1; })->id, 3);
    EXPECT_EQ(Seq::FirstOrDefault(CARDS, [](const Card& c) { return c.id > 9; }), std::nullopt);
    // The pointers refer to elements of the constant list, so a hit can be checked by address;
    // with nullptr given as the default, a miss is a plain null pointer.
    const std::vector<const Card*> pointers = {&CARDS[0], &CARDS[1]};
    EXPECT_EQ(Seq::FirstOrDefault(
                  pointers, [](const Card* c) { return c->id == 7; }, nullptr),
              nullptr);
    EXPECT_EQ(Seq::FirstOrDefault(
                  pointers, [](const Card* c) { return c->id == 2; }, nullptr),
              &CARDS[1]);
}

TEST(SeqTest, Aggregates) {
    const std::vector<int> numbers = {3, -1, 4};
    const std::vector<int> none;
    EXPECT_TRUE(Seq::Any(numbers));
    EXPECT_FALSE(Seq::Any(none));
    EXPECT_TRUE(Seq::Any(numbers, [](int n) { return n < 0; }));
    EXPECT_FALSE(Seq::All(numbers, [](int n) { return n > 0; }));
    // All is true for an empty list whatever the predicate says, since no element contradicts it.
    EXPECT_TRUE(Seq::All(none, [](int) { return false; }));
    EXPECT_EQ(Seq::Count(numbers), 3);
    EXPECT_EQ(Seq::Count(numbers, [](int n) { return n > 0; }), 2);
    EXPECT_EQ(Seq::Sum(numbers), 6);
    // An empty sum is 0, but an empty list has no largest or smallest element, so Max and Min
    // throw below.
    EXPECT_EQ(Seq::Sum(none), 0);
    EXPECT_EQ(Seq::Sum(CARDS, [](const Card& c) { return c.fighter; }), 70);
    EXPECT_DOUBLE_EQ(Seq::Sum(std::vector<double>{0.5, 0.25}), 0.75);
    EXPECT_EQ(Seq::Max(numbers), 4);
    EXPECT_EQ(Seq::Min(numbers), -1);
    // With a selector the answer is the largest selected value, not the card it came from.
    EXPECT_EQ(Seq::Max(CARDS, [](const Card& c) { return c.name; }), "d");
    EXPECT_THROW(Seq::Max(none), InvalidOperationException);
    EXPECT_THROW(Seq::Min(none), InvalidOperationException);
    // The sum is one more than an int can hold, and it must throw instead of wrapping round.
    EXPECT_THROW(Seq::Sum(std::vector<int>{INT32_MAX, 1}), OverflowException);
}

TEST(SeqTest, ToDictionaryKeepsOrderAndRefusesRepeatedKeys) {
    // Keys come back in input order. A repeated key is refused instead of replacing the earlier
    // entry: fighter 10 occurs twice, so the call keyed by fighter throws.
    const auto byId = Seq::ToDictionary(CARDS, [](const Card& c) { return c.id; });
    EXPECT_EQ(byId.Keys(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(byId[3].name, "c");
    const auto names = Seq::ToDictionary(
        CARDS, [](const Card& c) { return c.name; }, [](const Card& c) { return c.id; });
    EXPECT_EQ(names["d"], 4);
    EXPECT_THROW(Seq::ToDictionary(CARDS, [](const Card& c) { return c.fighter; }), ArgumentException);
    // The hash map refuses repeated keys in the same way; its order is not checked, as a hash map
    // has none to rely on.
    EXPECT_EQ(Seq::ToHashMap(CARDS, [](const Card& c) { return c.id; }).at(2).name, "b");
    EXPECT_THROW(Seq::ToHashMap(CARDS, [](const Card& c) { return c.fighter; }), ArgumentException);
}

TEST(SeqTest, GroupByFollowsFirstAppearance) {
    // A group takes its place from its first member, so card 3 joins the group that card 1 opened
    // and opens none of its own.
    const auto groups = Seq::GroupBy(CARDS, [](const Card& c) { return c.fighter; });
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].Key(), 10);
    EXPECT_EQ(Ids(groups[0].Items()), (std::vector<int>{1, 3}));
    EXPECT_EQ(groups[1].Key(), 20);
    EXPECT_EQ(groups[2].Key(), 30);
    // The second function picks what a group stores, here the names instead of whole cards.
    const auto names = Seq::GroupBy(
        CARDS, [](const Card& c) { return c.fighter; }, [](const Card& c) { return c.name; });
    EXPECT_EQ(names[0].Items(), (std::vector<std::string>{"a", "c"}));
}

TEST(SeqTest, ZipStopsAtTheShorter) {
    const std::vector<int> numbers = {1, 2, 3};
    const std::vector<std::string> words = {"a", "b"};
    EXPECT_EQ(Seq::Zip(numbers, words, [](int n, const std::string& w) { return w + std::to_string(n); }),
              (std::vector<std::string>{"a1", "b2"}));
    // The shorter list now comes first, and without a combining function there is still one result
    // per pair.
    EXPECT_EQ(Seq::Zip(words, numbers).size(), 2u);
}

TEST(SeqTest, SkipTakeAndConcat) {
    const std::vector<int> numbers = {1, 2, 3, 4};
    EXPECT_EQ(Seq::Skip(numbers, 1), (std::vector<int>{2, 3, 4}));
    // Counts outside the list are clamped: more than four skips or takes everything, and a
    // negative count acts like 0.
    EXPECT_EQ(Seq::Skip(numbers, 9), (std::vector<int>{}));
    EXPECT_EQ(Seq::Skip(numbers, -2), numbers);
    EXPECT_EQ(Seq::Take(numbers, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(Seq::Take(numbers, 9), numbers);
    EXPECT_EQ(Seq::Take(numbers, -1), (std::vector<int>{}));
    EXPECT_EQ(Seq::Concat(Seq::Take(numbers, 1), Seq::Skip(numbers, 3)), (std::vector<int>{1, 4}));
}

}  // namespace
}  // namespace Platform
