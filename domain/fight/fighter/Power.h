#pragma once

#include <algorithm>
#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight::Fighter {

// The special gauge of a fight fighter, and the gauge supply of an attack or skill. It always
// lies in 0..100: the constructor clamps what it is given. A full gauge forces the special skill.
struct Power final : ValueObject::OneValue<Power, std::int32_t> {
    static constexpr std::int32_t MinValue = 0;
    static constexpr std::int32_t MaxValue = 100;

    constexpr explicit Power(std::int32_t value) : OneValue(std::clamp(value, MinValue, MaxValue)) {}

    static constexpr Power Zero() { return Power(MinValue); }
    static constexpr Power Max() { return Power(MaxValue); }

    constexpr bool IsMax() const noexcept { return Value() == MaxValue; }

    // The sum of two gauges, clamped.
    friend constexpr Power operator+(Power gauge, Power supply) {
        return Power(static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{gauge.Value()} + supply.Value(), MinValue, MaxValue)));
    }

    // The part of supply that still fits under the full gauge, i.e. how far the gauge rises:
    // supply - max(0, gauge + supply - 100), clamped to 0..100.
    friend constexpr Power operator+(Power gauge, std::int32_t supply) {
        const std::int64_t overflow =
            std::max<std::int64_t>(0, std::int64_t{gauge.Value()} + supply - MaxValue);
        return Power(
            static_cast<std::int32_t>(std::clamp<std::int64_t>(supply - overflow, MinValue, MaxValue)));
    }
};

}  // namespace VRDA::Domain::Fight::Fighter
