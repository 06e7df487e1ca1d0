/*
 * Looks the rank up by a plain scan in table order; the pointer FindPlayerRank returns points into
 * the caller's vector and is valid only while that vector lives and is not changed.
 */
#include "infrastructure/repository/PlayerRankRow.h"

#include "infrastructure/db/component/QueryCache.h"

namespace VRDA::Infrastructure::Repository {

std::vector<DB::Master::UserRank> ReadPlayerRanks(const DB::DatabaseHandle& connection) {
    return DB::Master::UserRank::Map().ReadAll(DB::Component::RequireDatabase(connection));
}

const DB::Master::UserRank* FindPlayerRank(const std::vector<DB::Master::UserRank>& ranks,
                                           std::int64_t totalExp) {
    for (const auto& row : ranks) {
        if (row.MinExp <= totalExp && totalExp <= row.MaxExp) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace VRDA::Infrastructure::Repository
