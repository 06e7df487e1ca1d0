#pragma once

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fighter {

// A fighter's hit points: 0 to the largest float (no NaN, no infinity).
struct HP final : ValueObject::OneValue<HP, float, ValueObject::FloatNonNegative> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fighter
