#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Shop {

// The id of a shop product.
struct ProductId final : ValueObject::OneValue<ProductId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Shop
