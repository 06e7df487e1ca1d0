#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_outbreak_rank_info. Per intruder fight and rank.
struct OutbreakRankInfo {
    std::int32_t BattleId = 0;
    std::int32_t Rank = 0;
    std::int32_t AddEventPoint = 0;
    std::int32_t RecommendRank = 0;

    static const ::Platform::Sqlite::RowMap<OutbreakRankInfo>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::OutbreakRankInfo);
