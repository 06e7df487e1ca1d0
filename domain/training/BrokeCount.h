#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// How many targets a training run has broken: 0 to 10.
struct BrokeCount final : ValueObject::OneValue<BrokeCount, std::int32_t, ValueObject::IntLength<0, 10>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Training
