/*
 * Checks that ClearAll runs registered callbacks in registration order, and that a callback takes
 * part for as long as its Registration object lives.
 */
#include "infrastructure/db/CachedQueries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using VRDA::Infrastructure::DB::CachedQueries;

TEST(CachedQueriesTest, ClearsRunInRegistrationOrderWhileRegistered) {
    std::vector<std::string> cleared;
    CachedQueries::Registration first =
        CachedQueries::Register("BattleEx", [&] { cleared.push_back("BattleEx"); });
    {
        CachedQueries::Registration second =
            CachedQueries::Register("CampaignEx", [&] { cleared.push_back("CampaignEx"); });
        CachedQueries::ClearAll();
    }
    CachedQueries::ClearAll();
    EXPECT_EQ(cleared, (std::vector<std::string>{"BattleEx", "CampaignEx", "BattleEx"}));

    // The move must carry the entry over: exactly one clear is expected, neither lost nor doubled.
    CachedQueries::Registration moved = std::move(first);
    cleared.clear();
    CachedQueries::ClearAll();
    EXPECT_EQ(cleared, (std::vector<std::string>{"BattleEx"}));
}

}  // namespace
