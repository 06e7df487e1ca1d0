#pragma once

#include <cstdint>
#include <limits>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::FightStar {

// An amount of fight stars: never negative.
struct Quantity final
    : ValueObject::OneValue<Quantity, std::int32_t,
                            ValueObject::IntLength<0, std::numeric_limits<std::int32_t>::max()>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::FightStar
