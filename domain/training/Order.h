#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// A fighter's position in a result list.
struct Order final : ValueObject::OneValue<Order, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Training
