#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fighter {

// A fighter's rank; unchecked (the player's own rank is Player::Rank).
struct Rank final : ValueObject::OneValue<Rank, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fighter
