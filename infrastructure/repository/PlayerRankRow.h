#pragma once

#include <cstdint>
#include <vector>

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/master/UserRank.h"

namespace VRDA::Infrastructure::Repository {

// The player's rank rows in table order, read afresh (the table is small and read only when a
// header or an experience status is asked for).
std::vector<DB::Master::UserRank> ReadPlayerRanks(const DB::DatabaseHandle& connection);

// The first row whose range holds totalExp, both ends included; null when none does.
const DB::Master::UserRank* FindPlayerRank(const std::vector<DB::Master::UserRank>& ranks,
                                           std::int64_t totalExp);

}  // namespace VRDA::Infrastructure::Repository
