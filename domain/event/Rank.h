#pragma once

#include <cstdint>
#include <limits>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Event {

// A place in an event's ranking: never negative.
struct Rank final
    : ValueObject::OneValue<Rank, std::int32_t,
                            ValueObject::IntLength<0, std::numeric_limits<std::int32_t>::max()>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Event
