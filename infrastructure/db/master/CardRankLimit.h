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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::CardRankLimit);
