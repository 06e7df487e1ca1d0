#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// The damage of one hit.
struct Damage final : ValueObject::OneValue<Damage, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Training
