#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// The index of a choice group in a novel script.
struct GroupIndex final : ValueObject::OneValue<GroupIndex, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
