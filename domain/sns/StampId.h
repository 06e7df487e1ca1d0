#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Sns {

// A stamp the player can send.
struct StampId final : ValueObject::OneValue<StampId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Sns
