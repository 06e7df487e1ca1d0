#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Shop {

// How many more of a product, or of card-box extensions, may be bought.
struct Stock final : ValueObject::OneValue<Stock, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Shop
