#pragma once

#include <cstdint>

#include "domain/fightstar/Quantity.h"
#include "domain/valueobject/CheckedArithmetic.h"

// What an amount of fight stars does besides holding its checked value.
namespace VRDA::Domain::FightStar {

inline constexpr std::int32_t QUANTITY_MIN_VALUE = 0;

// The shared amount 0.
inline const Quantity& QuantityMin() {
    static const Quantity min(QUANTITY_MIN_VALUE);
    return min;
}

// A sum past the 32-bit maximum or a difference below 0 raises the amount's plain error.
inline Quantity operator+(const Quantity& left, const Quantity& right) {
    return ValueObject::CheckedArithmetic::Add(left, right);
}
inline Quantity operator-(const Quantity& left, const Quantity& right) {
    return ValueObject::CheckedArithmetic::Subtract(left, right);
}
inline bool operator<(const Quantity& left, const Quantity& right) noexcept {
    return left.Value() < right.Value();
}
inline bool operator>(const Quantity& left, const Quantity& right) noexcept {
    return left.Value() > right.Value();
}

}  // namespace VRDA::Domain::FightStar
