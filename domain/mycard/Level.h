#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::MyCard {

// An owned card's level: 0 to 100.
struct Level final : ValueObject::OneValue<Level, std::int32_t, ValueObject::IntLength<0, 100>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::MyCard
