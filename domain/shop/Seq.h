#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Shop {

// A product's display order.
struct Seq final : ValueObject::OneValue<Seq, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Shop
