#pragma once

#include <cstdint>

namespace VRDA::Domain::Mission {

// What a mission's reward is; only Item, Card and Voice have rewards of their own.
enum class RewardType : std::int32_t {
    Item = 1,
    Card = 2,
    Fighter = 3,
    Story = 4,
    Still = 5,
    Music = 6,
    Voice = 7,
    SNSsinario = 8,
};

}  // namespace VRDA::Domain::Mission
