#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fighter {

// The selection weight of a normal attack or skill.
struct Ratio final : ValueObject::OneValue<Ratio, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fighter
