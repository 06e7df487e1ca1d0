#pragma once

#include <cstdint>
#include <limits>

#include "platform/core/Exceptions.h"

// Sums and differences of the 32-bit amount types (fight stars, premium currency, held items).
// They are computed in 64 bits and only then made into the amount type, so a result past the
// 32-bit range raises the same plain error as any out-of-range amount instead of wrapping into a
// number that the amount's own check might let through.
namespace VRDA::Domain::ValueObject::CheckedArithmetic {

template <class Amount>
Amount From64(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw ::Platform::Exception();
    }
    return Amount(static_cast<std::int32_t>(value));
}

// An amount type opts in to the operators below by setting this to true; its namespace then
// brings in the ones it offers with using-declarations, so that they are found beside the type.
template <class Amount>
inline constexpr bool IsAmount = false;

namespace Operators {

template <class Amount>
requires IsAmount<Amount> Amount operator+(const Amount& left, const Amount& right) {
    return From64<Amount>(std::int64_t{left.Value()} + right.Value());
}

template <class Amount>
requires IsAmount<Amount> Amount operator-(const Amount& left, const Amount& right) {
    return From64<Amount>(std::int64_t{left.Value()} - right.Value());
}

template <class Amount>
requires IsAmount<Amount>
bool operator<(const Amount& left, const Amount& right) noexcept {
    return left.Value() < right.Value();
}

template <class Amount>
requires IsAmount<Amount>
bool operator>(const Amount& left, const Amount& right) noexcept {
    return left.Value() > right.Value();
}

}  // namespace Operators
}  // namespace VRDA::Domain::ValueObject::CheckedArithmetic
