#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Shop {

// A product's price, or the premium-currency price of one card-box extension.
struct Price final : ValueObject::OneValue<Price, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Shop
