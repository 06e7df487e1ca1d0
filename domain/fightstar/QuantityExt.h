#pragma once

#include <cstdint>

#include "domain/fightstar/Quantity.h"
#include "domain/valueobject/CheckedArithmetic.h"

template <>
inline constexpr bool
    VRDA::Domain::ValueObject::CheckedArithmetic::IsAmount<VRDA::Domain::FightStar::Quantity> = true;

// What an amount of fight stars does besides holding its checked value.
namespace VRDA::Domain::FightStar {

inline constexpr std::int32_t QUANTITY_MIN_VALUE = 0;

// The shared amount 0.
inline const Quantity& QuantityMin() {
    static const Quantity min(QUANTITY_MIN_VALUE);
    return min;
}

// A sum past the 32-bit maximum or a difference below 0 raises the amount's plain error.
using ValueObject::CheckedArithmetic::Operators::operator+;
using ValueObject::CheckedArithmetic::Operators::operator-;
using ValueObject::CheckedArithmetic::Operators::operator<;
using ValueObject::CheckedArithmetic::Operators::operator>;

}  // namespace VRDA::Domain::FightStar
