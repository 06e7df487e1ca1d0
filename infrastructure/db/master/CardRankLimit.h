#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_card_rank_limit. The level cap of a rarity per limit-break stage.
struct CardRankLimit {
    std::int32_t Rarity = 0;
    std::int32_t LimitBreak = 0;
    std::int32_t MaxRank = 0;

    static const ::Platform::Sqlite::RowMap<CardRankLimit>& Map();
};

inline const ::Platform::Sqlite::RowMap<CardRankLimit>& CardRankLimit::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardRankLimit> map{
        "m_card_rank_limit",
        {KeyColumn("rarity", &CardRankLimit::Rarity), KeyColumn("limit_break", &CardRankLimit::LimitBreak),
         Column("max_rank", &CardRankLimit::MaxRank)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
