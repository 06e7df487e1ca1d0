#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_user_rank. A player rank and its experience range, both ends included.
struct UserRank {
    std::int32_t Rank = 0;
    std::int64_t MinExp = 0;
    std::int64_t MaxExp = 0;

    static const ::Platform::Sqlite::RowMap<UserRank>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::UserRank);
