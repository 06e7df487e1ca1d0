/*
 * Checks the in-memory cache of owned items directly, without repository or server. Items are kept
 * in order and by id, next to a separate stored mark that only a completed Store sets. Reads miss
 * while the mark is off, even if Append or Update has put items in. That is why the tests look
 * inside an unstored cache through the answer of Append, which lists the whole content.
 */
#include "infrastructure/repository/cache/PossessionItemCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/possessionitem/ItemFactory.h"
#include "platform/core/Exceptions.h"

namespace {

namespace PossessionItem = VRDA::Domain::PossessionItem;
namespace Item = VRDA::Domain::Item;
using Cache = VRDA::Infrastructure::Repository::Cache::PossessionItemCache::PossessionItemCacheImpl;
using ItemPtr = std::shared_ptr<const PossessionItem::IItem>;

// Each item belongs to a single group, All unless a test needs another one to tell items apart by
// group.
ItemPtr MakeItem(std::int32_t id, std::int32_t quantity,
                 Item::ItemGroup::IType group = Item::ItemGroup::All) {
    Item::IItem::GroupMap groups;
    groups.Add(group, Item::Seq(1));
    return PossessionItem::ItemFactory::Create(
        Item::ItemId(id), std::move(groups), Item::Name("item " + std::to_string(id)), Item::Description(""),
        Item::UseEffect::None, Item::EffectValue(0), PossessionItem::Quantity(quantity),
        VRDA::Domain::ResourceCode("i"));
}

// The ids and quantities of items, in order.
std::vector<std::pair<std::int32_t, std::int32_t>> Held(const std::vector<ItemPtr>& items) {
    std::vector<std::pair<std::int32_t, std::int32_t>> held;
    for (const auto& item : items) {
        held.emplace_back(item->Id().Value(), item->Quantity().Value());
    }
    return held;
}

using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

TEST(PossessionItemCacheTest, ReadsMissUntilAStoreWhileAppendAndUpdateStillHold) {
    Cache cache;
    EXPECT_FALSE(cache.IsStored());
    EXPECT_EQ(cache.FetchAll().Result().AsFailure()->ErrorCode().Value(), 99999999);
    EXPECT_TRUE(cache.FindByGroup(Item::ItemGroup::All).Result().AsFailure() != nullptr);

    EXPECT_EQ(Held(cache.Append(MakeItem(1, 3)).Result().AsSuccess()->Result().Items()), (Pairs{{1, 3}}));
    // Id 2 is not held yet, so this Update adds the item instead of failing. It answers the item
    // alone, whereas Append answers the full list.
    const auto updated = cache.Update(MakeItem(2, 4)).Result();
    EXPECT_EQ(updated.AsSuccess()->Result()->Quantity().Value(), 4);
    EXPECT_FALSE(cache.IsStored());
    EXPECT_TRUE(cache.FindById(Item::ItemId(1)).Result().AsFailure() != nullptr);  // held, but not stored
}

TEST(PossessionItemCacheTest, StoreReplacesTheContentAndUpdateReplacesInPlaceOrAppends) {
    Cache cache;
    // Put in before the store so that the last check can show that Store drops earlier content
    // rather than adding to it.
    cache.Append(MakeItem(9, 9)).Wait();
    ASSERT_TRUE(cache.Store({MakeItem(1, 1), MakeItem(2, 2, Item::ItemGroup::Dumbbell), MakeItem(3, 3)})
                    .Result()
                    .AsSuccess());
    EXPECT_TRUE(cache.IsStored());

    cache.Update(MakeItem(2, 20, Item::ItemGroup::Dumbbell)).Wait();  // keeps its place
    cache.Update(MakeItem(4, 40)).Wait();                             // goes last
    EXPECT_EQ(Held(cache.FetchAll().Result().AsSuccess()->Result().Items()),
              (Pairs{{1, 1}, {2, 20}, {3, 3}, {4, 40}}));
    // Only id 2 was made with this group, and it comes back with the updated quantity of 20.
    EXPECT_EQ(Held(cache.FindByGroup(Item::ItemGroup::Dumbbell).Result().AsSuccess()->Result().Items()),
              (Pairs{{2, 20}}));
    EXPECT_EQ(cache.FindById(Item::ItemId(4)).Result().AsSuccess()->Result()->Quantity().Value(), 40);
    EXPECT_TRUE(cache.FindById(Item::ItemId(9)).Result().AsFailure() != nullptr);  // gone with the store
}

TEST(PossessionItemCacheTest, AStoreWithADuplicateIdFaultsAndLeavesTheCacheNotStored) {
    Cache cache;
    // A good store comes first, so that the mark is on and the faulted store has to take it away.
    cache.Store({MakeItem(1, 1)}).Wait();
    // Ids 5 and 6 go in, then the second 5 collides and faults the task. The old item 1 is already
    // gone by then, so a failed store does not bring the previous content back.
    const auto storing = cache.Store({MakeItem(5, 1), MakeItem(6, 1), MakeItem(5, 2)});
    EXPECT_TRUE(storing.IsFaulted());
    EXPECT_FALSE(cache.IsStored());
    EXPECT_EQ(Held(cache.Append(MakeItem(7, 7)).Result().AsSuccess()->Result().Items()),
              (Pairs{{5, 1}, {6, 1}, {7, 7}}));  // what came before the duplicate stays
}

TEST(PossessionItemCacheTest, DisposeEmptiesTheCacheAndMakesItNotStored) {
    Cache cache;
    cache.Store({MakeItem(1, 1)}).Wait();
    cache.Dispose();
    EXPECT_FALSE(cache.IsStored());
    EXPECT_TRUE(cache.FetchAll().Result().AsFailure() != nullptr);
    // Only the new item is listed, so Dispose removed the item itself and not just the stored
    // mark.
    EXPECT_EQ(Held(cache.Append(MakeItem(2, 2)).Result().AsSuccess()->Result().Items()), (Pairs{{2, 2}}));
}

}  // namespace
