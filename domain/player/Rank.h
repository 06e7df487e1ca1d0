#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Player {

// The player's rank: 1 to 200.
struct Rank final : ValueObject::OneValue<Rank, std::int32_t, ValueObject::IntLength<1, 200>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Player
