#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "domain/training/Damage.h"
#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// The hit points of the current target; never below 0 after a hit.
struct EnemyHp final : ValueObject::OneValue<EnemyHp, std::int32_t> {
    using OneValue::OneValue;

    // The hit points of a fresh target: 6.
    static const EnemyHp& Max() {
        static const EnemyHp max(6);
        return max;
    }

    // Below 1.
    constexpr bool IsBroke() const noexcept { return Value() < 1; }

    // The larger of 0 and hp minus damage. (Both are unchecked; the difference is taken in 64 bits
    // and kept within the int range.)
    friend EnemyHp operator-(const EnemyHp& hp, const Damage& damage) noexcept {
        const std::int64_t left = std::int64_t{hp.Value()} - damage.Value();
        return EnemyHp(static_cast<std::int32_t>(
            std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max())));
    }
};

}  // namespace VRDA::Domain::Training
