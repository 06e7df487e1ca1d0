/*
 * Checks a map that remembers the order in which its keys were first added. Lookups go by key,
 * while Keys, Values and iteration follow that order. The tests change entries in different ways
 * and then read the order back, since removal moves entries that the key index must still find.
 */
#include "platform/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

namespace Platform {
namespace {

using Map = OrderedMap<std::string, int>;

std::vector<std::string> KeysOf(const Map& map) {
    return map.Keys();
}

TEST(OrderedMapTest, WalksInInsertionOrder) {
    Map map;
    map.Add("c", 3);
    map.Add("a", 1);
    map.Add("b", 2);
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(map.Values(), (std::vector<int>{3, 1, 2}));
    std::string walked;
    for (const auto& [key, value] : map) {
        walked += key + std::to_string(value);
    }
    EXPECT_EQ(walked, "c3a1b2");
    EXPECT_EQ(map.Count(), 3u);
}

TEST(OrderedMapTest, ReplacingKeepsThePlace) {
    Map map{{"c", 3}, {"a", 1}, {"b", 2}};
    // Set on a present key changes the value in place; on a new key it appends.
    map.Set("a", 10);
    map.Set("d", 4);
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"c", "a", "b", "d"}));
    EXPECT_EQ(map["a"], 10);
    map["b"] = 20;
    EXPECT_EQ(map.At("b"), 20);
    EXPECT_FALSE(map.TryAdd("c", 30));
    EXPECT_EQ(map["c"], 3);
}

TEST(OrderedMapTest, AddOfAPresentKeyThrowsAndChangesNothing) {
    Map map{{"a", 1}};
    EXPECT_THROW(map.Add("a", 2), ArgumentException);
    EXPECT_EQ(map["a"], 1);
    EXPECT_EQ(map.Count(), 1u);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_THROW((Map{{"x", 1}, {"x", 2}}), ArgumentException);
}

TEST(OrderedMapTest, ReadingAnAbsentKey) {
    // The map is const, so indexing can't insert a missing key and has to throw.
    const Map map{{"a", 1}};
    EXPECT_THROW(map["missing"], KeyNotFoundException);
    EXPECT_THROW(map.At("missing"), KeyNotFoundException);
    // The -1 shows that a failed lookup leaves the output variable untouched.
    int value = -1;
    EXPECT_FALSE(map.TryGetValue("missing", value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(map.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(map.ContainsKey("a"));
    EXPECT_FALSE(map.ContainsKey("missing"));
    EXPECT_EQ(map.Find("missing"), nullptr);
}

TEST(OrderedMapTest, RemoveClosesTheGapAndClearRestartsTheOrder) {
    Map map{{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.Remove("a"));
    // A key that was removed and added again counts as new and goes to the end.
    map.Add("a", 4);
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(map["c"], 3);  // the index still points at the moved entries
    EXPECT_EQ(map["a"], 4);

    map.Clear();
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_FALSE(map.ContainsKey("b"));
    map.Add("z", 1);
    map.Add("b", 2);
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"z", "b"}));
}

}  // namespace
}  // namespace Platform
