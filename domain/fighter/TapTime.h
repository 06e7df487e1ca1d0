#pragma once

#include "platform/core/DateTime.h"

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fighter {

// When the player tapped a fighter.
struct TapTime final : ValueObject::OneValue<TapTime, ::Platform::DateTime> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fighter
