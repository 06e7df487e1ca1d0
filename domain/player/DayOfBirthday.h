#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Player {

// The day of the player's birthday; any number is kept.
struct DayOfBirthday final : ValueObject::OneValue<DayOfBirthday, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Player
