#pragma once

#include <cstdint>

namespace VRDA::Domain::Reward {

// What a reward gives; no member has the value 0.
enum class Type : std::int32_t {
    Item = 1,
    Card = 2,
    Fighter = 3,
    Story = 4,
    Still = 5,
    Music = 6,
    Voice = 7,
    Sns = 8,
};

}  // namespace VRDA::Domain::Reward
