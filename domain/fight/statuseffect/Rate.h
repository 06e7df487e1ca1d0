#pragma once

#include <cstdint>

#include "domain/fight/Arithmetic.h"
#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight::StatusEffect {

// Buff.BASE, BASE_F and DEFAULT: a rate is per mille on a base of 1000, and 0 means no effect.
inline constexpr std::int32_t BASE = Arithmetic::RATE_BASE;
inline constexpr float BASE_F = Arithmetic::RATE_BASE_F;
inline constexpr std::int32_t DEFAULT = 0;

// What the four rates of a buff share. A rate holds any int, unchecked; 100 means +10 %.
template <class Derived>
class Rate : public ValueObject::OneValue<Derived, std::int32_t> {
public:
    constexpr explicit Rate(std::int32_t value) noexcept
        : ValueObject::OneValue<Derived, std::int32_t>(value) {}

    // The multiplier: float(value + 1000) / 1000, in single precision.
    float Ratio() const noexcept { return Arithmetic::RateRatio(this->Value()); }
    // An unfavourable part that Normalize drops.
    constexpr bool HasToNormalize() const noexcept { return this->Value() < 0; }
    static constexpr Derived Min() noexcept { return Derived(DEFAULT); }

    // Rates of one kind add up; the sum wraps like the server's ints.
    friend constexpr Derived operator+(const Derived& left, const Derived& right) noexcept {
        return Derived(Arithmetic::WrappingAdd(left.Value(), right.Value()));
    }
};

}  // namespace VRDA::Domain::Fight::StatusEffect
