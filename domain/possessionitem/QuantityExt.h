#pragma once

#include "domain/possessionitem/Quantity.h"
#include "domain/reward/Quantity.h"
#include "domain/valueobject/CheckedArithmetic.h"

// What a held quantity does besides holding its checked value.
namespace VRDA::Domain::PossessionItem {

// A difference below 0 raises the quantity's plain error.
inline Quantity operator-(const Quantity& left, const Quantity& right) {
    return ValueObject::CheckedArithmetic::Subtract(left, right);
}
inline bool operator<(const Quantity& left, const Quantity& right) noexcept {
    return left.Value() < right.Value();
}
inline bool operator>(const Quantity& left, const Quantity& right) noexcept {
    return left.Value() > right.Value();
}

// The quantity a reward gives; a negative reward quantity raises the plain error.
inline Quantity FromReward(const Reward::Quantity& quantity) {
    return Quantity(quantity.Value());
}

}  // namespace VRDA::Domain::PossessionItem
