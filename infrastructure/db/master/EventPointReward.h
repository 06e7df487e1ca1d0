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

inline const ::Platform::Sqlite::RowMap<EventPointReward>& EventPointReward::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<EventPointReward> map{
        "m_event_point_reward",
        {KeyColumn("event_point_reward_id", &EventPointReward::EventPointRewardId),
         Column("event_id", &EventPointReward::EventId),
         Column("required_event_point", &EventPointReward::RequiredEventPoint),
         Column("reward_type", &EventPointReward::RewardType),
         Column("reward_id", &EventPointReward::RewardId),
         Column("reward_quantity", &EventPointReward::RewardQuantity)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
