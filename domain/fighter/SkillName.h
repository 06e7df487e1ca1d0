#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fighter {

// The name of a fighter's skill.
struct SkillName final : ValueObject::OneValue<SkillName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fighter
