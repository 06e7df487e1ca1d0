/*
 * Exercises QueryCache with builders that return small integer vectors, so a test can tell from
 * the number inside which build produced a value. Get takes the builder and hands out a shared
 * pointer, and the tests compare pointers to prove that a value was reused and contents to prove
 * which build ran. The cases go from plain reuse and clearing, through a throwing build and builds
 * that overlap a Clear or another Get on one thread, to a race between real threads.
 */
#include "infrastructure/db/component/QueryCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "infrastructure/db/CachedQueries.h"

namespace {

using VRDA::Infrastructure::DB::CachedQueries;
using VRDA::Infrastructure::DB::Component::QueryCache;

using Value = std::vector<int>;

std::shared_ptr<const Value> Make(int n) {
    return std::make_shared<const Value>(Value{n});
}

TEST(QueryCacheTest, HandsOutTheSameValueUntilClearedByItselfOrByTheResets) {
    QueryCache<Value> cache("TestQuery");
    int builds = 0;
    const auto build = [&] { return Make(++builds); };

    const auto first = cache.Get(build);
    // Shared pointers compare by address, so this shows the very same object came back and not
    // just an equal vector.
    EXPECT_EQ(cache.Get(build), first);
    EXPECT_EQ(builds, 1);

    cache.Clear();
    const auto second = cache.Get(build);
    EXPECT_NE(second, first);
    EXPECT_EQ(*second, Value{2});

    // The test never registers the cache anywhere, yet the reset of all cached queries has to
    // reach it; the third build proves that it did.
    CachedQueries::ClearAll();
    EXPECT_EQ(*cache.Get(build), Value{3});
}

TEST(QueryCacheTest, AFailedBuildStoresNothing) {
    QueryCache<Value> cache("TestQuery");
    EXPECT_THROW(cache.Get([]() -> std::shared_ptr<const Value> { throw std::runtime_error("no table"); }),
                 std::runtime_error);
    EXPECT_EQ(*cache.Get([] { return Make(7); }), Value{7});
}

TEST(QueryCacheTest, ABuildThatAClearOvertookReachesItsCallerButNotTheSlot) {
    QueryCache<Value> cache("TestQuery");
    // The builder clears the cache it is filling, so Get must not hold a non-recursive lock while
    // it runs a build.
    const auto stale = cache.Get([&] {
        cache.Clear();  // the master data is reset while the old file is still being read
        return Make(1);
    });
    EXPECT_EQ(*stale, Value{1});
    EXPECT_EQ(*cache.Get([] { return Make(2); }), Value{2});
}

TEST(QueryCacheTest, OfTwoOverlappingBuildsTheLaterPublishStays) {
    QueryCache<Value> cache("TestQuery");
    std::shared_ptr<const Value> inner;
    const auto outer = cache.Get([&] {
        inner = cache.Get([] { return Make(1); });  // a second first call that finishes first
        return Make(2);
    });
    EXPECT_EQ(*inner, Value{1});
    EXPECT_EQ(*outer, Value{2});
    // The builder returning 3 must not run: the outer build published 2 after the inner one
    // published 1, and the slot keeps the 2.
    EXPECT_EQ(cache.Get([] { return Make(3); }), outer);
}

TEST(QueryCacheTest, ConcurrentFirstCallsEachGetAWholeValueAndThenShareOne) {
    QueryCache<Value> cache("TestQuery");
    constexpr int THREADS = 8;
    std::atomic<int> ready{0};
    std::vector<std::shared_ptr<const Value>> got(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            ready.fetch_add(1);
            // Spins until all 8 threads have arrived, so that their first calls to Get overlap as
            // much as possible.
            while (ready.load() < THREADS) {
            }
            // Each thread writes only its own element of a vector sized beforehand, so no lock is
            // needed. The value is 1000 copies of the thread's number, which lets the checks below
            // spot a mixed or partial one.
            got[t] = cache.Get([t] { return std::make_shared<const Value>(1000, t); });
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // If the slot were empty, this would build the vector holding -1, which is none of the
    // pointers the threads got.
    const auto kept = cache.Get([] { return Make(-1); });
    bool keptIsOneOfThem = false;
    for (const auto& value : got) {
        ASSERT_EQ(value->size(), 1000u);
        EXPECT_EQ(value->front(), value->back());
        keptIsOneOfThem = keptIsOneOfThem || value == kept;
    }
    EXPECT_TRUE(keptIsOneOfThem);
}

}  // namespace
