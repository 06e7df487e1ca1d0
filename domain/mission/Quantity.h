#pragma once

#include <cstdint>

#include "domain/crystal/Quantity.h"
#include "domain/fightstar/Quantity.h"
#include "domain/possessionitem/Quantity.h"
#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mission {

// How many of a reward a mission gives. Made implicitly from the amounts of items, premium currency
// and fight stars.
struct Quantity final : ValueObject::OneValue<Quantity, std::int32_t> {
    using OneValue::OneValue;

    constexpr Quantity(PossessionItem::Quantity quantity) noexcept : OneValue(quantity.Value()) {}
    constexpr Quantity(Crystal::Quantity quantity) noexcept : OneValue(quantity.Value()) {}
    constexpr Quantity(FightStar::Quantity quantity) noexcept : OneValue(quantity.Value()) {}
};

}  // namespace VRDA::Domain::Mission
