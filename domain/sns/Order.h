#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Sns {

// An entry's position in a history.
struct Order final : ValueObject::OneValue<Order, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Sns
