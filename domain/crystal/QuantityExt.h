#pragma once

#include "domain/crystal/Quantity.h"
#include "domain/valueobject/ZeroBasedAmount.h"

template <>
inline constexpr bool
    VRDA::Domain::ValueObject::CheckedArithmetic::IsAmount<VRDA::Domain::Crystal::Quantity> = true;

// What an amount of premium currency does besides holding its checked value: a sum past the 32-bit
// maximum or a difference below 0 raises the amount's plain error.
namespace VRDA::Domain::Crystal {

inline constexpr std::int32_t QUANTITY_MIN_VALUE = ValueObject::ZeroBasedAmount::MIN_VALUE;
inline const Quantity& QuantityMin() {
    return ValueObject::ZeroBasedAmount::Min<Quantity>();
}
using ValueObject::CheckedArithmetic::Operators::operator+;
using ValueObject::CheckedArithmetic::Operators::operator-;
using ValueObject::CheckedArithmetic::Operators::operator<;
using ValueObject::CheckedArithmetic::Operators::operator>;

}  // namespace VRDA::Domain::Crystal
