#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Player {

// The month of the player's birthday: 1 to 12.
struct MonthOfBirthday final
    : ValueObject::OneValue<MonthOfBirthday, std::int32_t, ValueObject::IntLength<1, 12>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Player
