#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// Friendship points gained; unchecked.
struct Intimacy final : ValueObject::OneValue<Intimacy, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Training
