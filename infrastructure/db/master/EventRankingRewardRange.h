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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::EventRankingRewardRange);
