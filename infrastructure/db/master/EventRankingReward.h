#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_event_ranking_reward. A reward of a ranking bracket.
struct EventRankingReward {
    std::int32_t EventRankingRewardId = 0;
    std::int32_t EventRankingRewardRangeId = 0;
    std::int32_t RewardType = 1;
    std::int32_t RewardId = 0;
    std::int32_t RewardQuantity = 0;

    static const ::Platform::Sqlite::RowMap<EventRankingReward>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::EventRankingReward);
