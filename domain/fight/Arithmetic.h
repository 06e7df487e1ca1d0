#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Exceptions.h"

// The number rules of a fight. Damage, rates and buffed values are single-precision floats
// and must come out exactly as the server's own replay does, so every step here is one
// float operation with no wider intermediate; the build never enables fast-math.
namespace VRDA::Domain::Fight::Arithmetic {

// Rates are per mille on a base of 1000.
inline constexpr std::int32_t RATE_BASE = 1000;
inline constexpr float RATE_BASE_F = 1000.0f;

// Rates are plain ints whose sums wrap on overflow, as the server's arithmetic does; C++
// signed overflow would be undefined, so the sum is taken on unsigned bits.
constexpr std::int32_t WrappingAdd(std::int32_t left, std::int32_t right) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(left) + static_cast<std::uint32_t>(right));
}

// A per-mille rate as a multiplier: float(rate + 1000) / 1000.
inline float RateRatio(std::int32_t rate) noexcept {
    return static_cast<float>(WrappingAdd(rate, RATE_BASE)) / RATE_BASE_F;
}

// A float already rounded to a whole number, as an int. NaN and values outside the int range
// have no int; they raise an overflow error instead of the undefined conversion.
inline std::int32_t WholeToInt(double whole) {
    constexpr double low = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (!(whole >= low && whole <= high)) {
        throw Platform::OverflowException();
    }
    return static_cast<std::int32_t>(whole);
}

// The nearest int, halves to the even neighbour (HP shown as a whole number).
inline std::int32_t RoundHalfEvenToInt(double value) {
    if (!(value >= -2147483648.5 && value < 2147483647.5)) {
        throw Platform::OverflowException();
    }
    const double rounded = std::floor(value);
    const double fraction = value - rounded;
    double result = rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        result = rounded + 1.0;
    }
    return static_cast<std::int32_t>(result);
}

// The value rounded up, as an int (damage shown and subtracted, buffed HP and agility).
inline std::int32_t CeilToInt(float value) {
    return WholeToInt(std::ceil(static_cast<double>(value)));
}

}  // namespace VRDA::Domain::Fight::Arithmetic
