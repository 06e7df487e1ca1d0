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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::FighterRank);
