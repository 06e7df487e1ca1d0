#pragma once

#include <cstdint>

namespace VRDA::Domain::Story {

// What a reward for reading is given for.
enum class RewardType : std::int32_t {
    StoryReward = 0,
    ChapterReward = 1,
    EndingReward = 2,
};

}  // namespace VRDA::Domain::Story
