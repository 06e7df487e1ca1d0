#pragma once

#include <cstdint>

namespace VRDA::Domain::Campaign {

// The kinds of play a campaign may concern.
enum class Type : std::int32_t {
    fight = 1,
    outbreakFight = 2,
    training = 3,
};

}  // namespace VRDA::Domain::Campaign
