#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct EventRankingReward;

// Row of m_event_ranking_reward_range. A ranking bracket of an event (top percentage in tenths).
struct EventRankingRewardRange {
    std::int32_t EventRankingRewardRangeId = 0;
    std::int32_t EventId = 0;
    std::int32_t RewardRange = 0;
    std::int32_t SortNum = 0;
    std::int32_t RewardGrade = 0;

    // Not stored: filled by the cached queries after reading.
    std::vector<std::shared_ptr<const EventRankingReward>> EventRankingRewards;

    static const ::Platform::Sqlite::RowMap<EventRankingRewardRange>& Map();
};

inline const ::Platform::Sqlite::RowMap<EventRankingRewardRange>& EventRankingRewardRange::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<EventRankingRewardRange> map{
        "m_event_ranking_reward_range",
        {KeyColumn("event_ranking_reward_range_id", &EventRankingRewardRange::EventRankingRewardRangeId),
         Column("event_id", &EventRankingRewardRange::EventId),
         Column("reward_range", &EventRankingRewardRange::RewardRange),
         Column("sort_num", &EventRankingRewardRange::SortNum),
         Column("reward_grade", &EventRankingRewardRange::RewardGrade)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
