#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// The id of a story part.
struct PartId final : ValueObject::OneValue<PartId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
