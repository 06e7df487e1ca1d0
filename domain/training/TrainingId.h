#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// The id of a training.
struct TrainingId final : ValueObject::OneValue<TrainingId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Training
