#pragma once

#include <cstdint>

#include "domain/valueobject/requires/InclusiveRange.h"

namespace VRDA::Domain::ValueObject::Requires::Long {

// An inclusive range of 64-bit values.
struct Length final : detail::InclusiveRange<std::int64_t> {
    using InclusiveRange::InclusiveRange;
};

}  // namespace VRDA::Domain::ValueObject::Requires::Long
