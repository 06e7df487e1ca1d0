#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card::PassiveSkill {

// A passive skill's level: 0 to 3.
struct Level final : ValueObject::OneValue<Level, std::int32_t, ValueObject::IntLength<0, 3>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card::PassiveSkill
