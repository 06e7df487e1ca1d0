#pragma once

#include "domain/valueobject/requires/InclusiveRange.h"

namespace VRDA::Domain::ValueObject::Requires::Float {

// An inclusive range of floats; NaN is always rejected.
struct Length final : detail::InclusiveRange<float> {
    using InclusiveRange::InclusiveRange;
};

}  // namespace VRDA::Domain::ValueObject::Requires::Float
