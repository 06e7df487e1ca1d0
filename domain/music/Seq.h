#pragma once

#include <cstdint>
#include <limits>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Music {

// A music track's place in its list: from 1.
struct Seq final
    : ValueObject::OneValue<Seq, std::int32_t,
                            ValueObject::IntLength<1, std::numeric_limits<std::int32_t>::max()>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Music
