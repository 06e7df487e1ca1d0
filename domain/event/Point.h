#pragma once

#include <cstdint>
#include <limits>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Event {

// Event points: never negative.
struct Point final
    : ValueObject::OneValue<Point, std::int32_t,
                            ValueObject::IntLength<0, std::numeric_limits<std::int32_t>::max()>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Event
