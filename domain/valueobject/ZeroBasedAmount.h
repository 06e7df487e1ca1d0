#pragma once

#include <cstdint>

#include "domain/valueobject/CheckedArithmetic.h"

// An amount of currency-like things: never below 0, at most the 32-bit maximum, with the checked
// operators. Its namespace declares the four operators (using ...::operator+ and so on) so that
// they are found for it.
namespace VRDA::Domain::ValueObject::ZeroBasedAmount {

inline constexpr std::int32_t MIN_VALUE = 0;

// The shared amount 0.
template <class Amount>
const Amount& Min() {
    static const Amount min(MIN_VALUE);
    return min;
}

}  // namespace VRDA::Domain::ValueObject::ZeroBasedAmount
