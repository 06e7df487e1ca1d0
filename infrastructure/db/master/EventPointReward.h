#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_event_point_reward. A reward for collected event points.
struct EventPointReward {
    std::int32_t EventPointRewardId = 0;
    std::int32_t EventId = 0;
    std::int32_t RequiredEventPoint = 0;
    std::int32_t RewardType = 0;
    std::int32_t RewardId = 0;
    std::int32_t RewardQuantity = 0;

    static const ::Platform::Sqlite::RowMap<EventPointReward>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::EventPointReward);
