/*
 * Gives the rank limits both as plain integers and as shared Rank objects, matching the 1 to 200
 * that Rank declares.
 */
#pragma once

#include <cstdint>

#include "domain/player/Rank.h"

// The bounds of the player's rank.
namespace VRDA::Domain::Player {

inline constexpr std::int32_t RANK_MIN_VALUE = 1;
inline constexpr std::int32_t RANK_MAX_VALUE = 200;

inline const Rank& RankMin() {
    static const Rank min(RANK_MIN_VALUE);
    return min;
}
inline const Rank& RankMax() {
    static const Rank max(RANK_MAX_VALUE);
    return max;
}

}  // namespace VRDA::Domain::Player
