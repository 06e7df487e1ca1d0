#pragma once

#include <cstdint>
#include <limits>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// A story's place in its list: never negative.
struct Seq final
    : ValueObject::OneValue<Seq, std::int32_t,
                            ValueObject::IntLength<0, std::numeric_limits<std::int32_t>::max()>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
