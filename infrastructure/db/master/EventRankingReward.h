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

inline const ::Platform::Sqlite::RowMap<EventRankingReward>& EventRankingReward::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<EventRankingReward> map{
        "m_event_ranking_reward",
        {KeyColumn("event_ranking_reward_id", &EventRankingReward::EventRankingRewardId),
         Column("event_ranking_reward_range_id", &EventRankingReward::EventRankingRewardRangeId),
         Column("reward_type", &EventRankingReward::RewardType),
         Column("reward_id", &EventRankingReward::RewardId),
         Column("reward_quantity", &EventRankingReward::RewardQuantity)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
