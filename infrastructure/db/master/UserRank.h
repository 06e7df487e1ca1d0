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

inline const ::Platform::Sqlite::RowMap<UserRank>& UserRank::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<UserRank> map{
        "m_user_rank",
        {KeyColumn("rank", &UserRank::Rank), Column("min_exp", &UserRank::MinExp),
         Column("max_exp", &UserRank::MaxExp)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
