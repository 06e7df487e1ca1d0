#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_story_reward. Part of the file's schema; the client does not read it.
struct StoryReward {
    std::int32_t StoryRewardId = 0;
    std::int32_t StoryId = 0;
    std::int32_t RewardType = 1;
    std::int32_t RewardId = 0;
    std::int32_t RewardQuantity = 0;

    static const ::Platform::Sqlite::RowMap<StoryReward>& Map();
};

inline const ::Platform::Sqlite::RowMap<StoryReward>& StoryReward::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryReward> map{
        "m_story_reward",
        {KeyColumn("story_reward_id", &StoryReward::StoryRewardId), Column("story_id", &StoryReward::StoryId),
         Column("reward_type", &StoryReward::RewardType), Column("reward_id", &StoryReward::RewardId),
         Column("reward_quantity", &StoryReward::RewardQuantity)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
