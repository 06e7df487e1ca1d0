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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::StoryReward);
