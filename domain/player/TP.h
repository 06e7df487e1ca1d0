#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Player {

// Training points: 0 to 400.
struct TP final : ValueObject::OneValue<TP, std::int32_t, ValueObject::IntLength<0, 400>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Player
