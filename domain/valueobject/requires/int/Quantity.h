#pragma once

#include <cstdint>

#include "domain/valueobject/requires/InclusiveRange.h"

namespace VRDA::Domain::ValueObject::Requires::Int {

// An inclusive range of 32-bit values (the battery level's check).
struct Quantity final : detail::InclusiveRange<std::int32_t> {
    using InclusiveRange::InclusiveRange;
};

}  // namespace VRDA::Domain::ValueObject::Requires::Int
