#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// The index of the option the player picked in a choice group.
struct ChoiceIndex final : ValueObject::OneValue<ChoiceIndex, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
