#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Player {

// Fight points: 0 to 10.
struct FP final : ValueObject::OneValue<FP, std::int32_t, ValueObject::IntLength<0, 10>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Player
