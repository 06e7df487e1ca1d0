#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fighter {

// The icon of a fighter's skill.
struct SkillIconId final : ValueObject::OneValue<SkillIconId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fighter
