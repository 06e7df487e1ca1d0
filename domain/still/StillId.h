#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Still {

// The id of a still.
struct StillId final : ValueObject::OneValue<StillId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Still
