#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Shop {

// A number of premium-currency units in a product, or of card slots.
struct Quantity final : ValueObject::OneValue<Quantity, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Shop
