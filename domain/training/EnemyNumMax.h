#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// How many targets a run has.
struct EnemyNumMax final : ValueObject::OneValue<EnemyNumMax, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Training
