#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_fighter_rank. A fighter rank and its experience range, both ends included.
struct FighterRank {
    std::int32_t Rank = 1;
    std::int64_t MinExp = 1;
    std::int64_t MaxExp = 1;

    static const ::Platform::Sqlite::RowMap<FighterRank>& Map();
};

inline const ::Platform::Sqlite::RowMap<FighterRank>& FighterRank::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FighterRank> map{
        "m_fighter_rank",
        {KeyColumn("rank", &FighterRank::Rank), Column("min_exp", &FighterRank::MinExp),
         Column("max_exp", &FighterRank::MaxExp)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
