#pragma once

#include "domain/possessionitem/Quantity.h"
#include "domain/reward/Quantity.h"
#include "domain/valueobject/CheckedArithmetic.h"

template <>
inline constexpr bool
    VRDA::Domain::ValueObject::CheckedArithmetic::IsAmount<VRDA::Domain::PossessionItem::Quantity> = true;

// What a held quantity does besides holding its checked value.
namespace VRDA::Domain::PossessionItem {

// A difference below 0 raises the quantity's plain error.
using ValueObject::CheckedArithmetic::Operators::operator-;
using ValueObject::CheckedArithmetic::Operators::operator<;
using ValueObject::CheckedArithmetic::Operators::operator>;

// The quantity a reward gives; a negative reward quantity raises the plain error.
inline Quantity FromReward(const Reward::Quantity& quantity) {
    return Quantity(quantity.Value());
}

}  // namespace VRDA::Domain::PossessionItem
