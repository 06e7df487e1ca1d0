#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Login {

// How many days the player has logged in so far.
struct TotalLoginDays final : ValueObject::OneValue<TotalLoginDays, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Login
