#pragma once

#include <cstdint>

#include "domain/fight/Arithmetic.h"
#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fighter {

// A fighter's attack strength.
struct Attack final : ValueObject::OneValue<Attack, std::int32_t> {
    using OneValue::OneValue;

    // Sums wrap on overflow, as the server's arithmetic does.
    friend constexpr Attack operator+(Attack left, Attack right) noexcept {
        return Attack(Fight::Arithmetic::WrappingAdd(left.Value(), right.Value()));
    }
};

}  // namespace VRDA::Domain::Fighter
