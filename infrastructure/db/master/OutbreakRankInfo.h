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

inline const ::Platform::Sqlite::RowMap<OutbreakRankInfo>& OutbreakRankInfo::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<OutbreakRankInfo> map{
        "m_outbreak_rank_info",
        {KeyColumn("battle_id", &OutbreakRankInfo::BattleId), KeyColumn("rank", &OutbreakRankInfo::Rank),
         Column("add_event_point", &OutbreakRankInfo::AddEventPoint),
         Column("recommend_rank", &OutbreakRankInfo::RecommendRank)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
