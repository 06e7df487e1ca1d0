#pragma once

#include <cstdint>

#include "domain/fight/Arithmetic.h"
#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fighter {

// A fighter's agility: who acts first in a round of a fight.
struct Agility final : ValueObject::OneValue<Agility, std::int32_t> {
    using OneValue::OneValue;

    // Sums wrap on overflow, as the server's arithmetic does.
    friend constexpr Agility operator+(Agility left, Agility right) noexcept {
        return Agility(Fight::Arithmetic::WrappingAdd(left.Value(), right.Value()));
    }
};

}  // namespace VRDA::Domain::Fighter
