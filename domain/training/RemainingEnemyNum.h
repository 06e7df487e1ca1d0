#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// How many targets of a run are left.
struct RemainingEnemyNum final : ValueObject::OneValue<RemainingEnemyNum, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Training
