#pragma once

#include <cstdint>

#include "domain/fightstar/Quantity.h"
#include "domain/mycard/Level.h"

// What an owned card's level does besides holding its checked value: the closed-form fight-star
// cost curve and the check of a strengthen target.
namespace VRDA::Domain::MyCard::LevelExt {

inline constexpr std::int32_t StandardPoint = 10;
inline constexpr std::int32_t AdjustLevel = 80;
inline constexpr std::int32_t Coefficient = 12;
inline constexpr std::int32_t Correction = 10;

// The fight stars leaving level L costs: 2 x StandardPoint x L - StandardPoint below AdjustLevel,
// that times Coefficient / Correction (truncated) from AdjustLevel up. Level 79 costs 1570, 80
// costs 1908.
constexpr std::int32_t CostOf(std::int32_t level) noexcept {
    const std::int32_t base = 2 * StandardPoint * level - StandardPoint;
    return level < AdjustLevel ? base : base * Coefficient / Correction;
}

// True when after is below current or above maxLevel: a strengthen target the card cannot take.
constexpr bool checkLevel(const Level& current, const Level& after, const Level& maxLevel) noexcept {
    return after.Value() < current.Value() || after.Value() > maxLevel.Value();
}

// The fight stars that raise a card from current to after: the sum of the costs of the levels
// left behind, current up to after - 1 (0 when after is current). A target below current raises
// an argument error; a total below 0 (only a walk from level 0, whose cost is -10, can give one)
// raises the amount's plain error.
FightStar::Quantity CalculateRequiredFightStarFor(const Level& current, const Level& after);

}  // namespace VRDA::Domain::MyCard::LevelExt
