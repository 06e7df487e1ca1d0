#pragma once

#include <cstdint>

namespace VRDA::Domain::Fight {

// The state of one play of a fight.
enum class MatchState : std::int32_t {
    NotYet = 0,
    PlayerWon = 1,
    EnemyWon = 2,
    Ongoing = 3,
};

}  // namespace VRDA::Domain::Fight
