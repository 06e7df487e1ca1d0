#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Team {

// The number of one of the player's teams: 1 to 4.
struct TeamNumber final : ValueObject::OneValue<TeamNumber, std::int32_t, ValueObject::IntLength<1, 4>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Team
