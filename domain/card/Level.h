#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// A master card's level: 1 to 100.
struct Level final : ValueObject::OneValue<Level, std::int32_t, ValueObject::IntLength<1, 100>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card
