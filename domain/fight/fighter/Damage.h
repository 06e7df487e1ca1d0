#pragma once

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight::Fighter {

// The damage of a hit: 0 to the largest float.
struct Damage final : ValueObject::OneValue<Damage, float, ValueObject::FloatNonNegative> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fight::Fighter
