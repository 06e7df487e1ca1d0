#pragma once

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight::Team {

// A fight team's hit points: 0 to the largest float.
struct HP final : ValueObject::OneValue<HP, float, ValueObject::FloatNonNegative> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fight::Team
