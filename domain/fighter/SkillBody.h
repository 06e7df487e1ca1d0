#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fighter {

// The description text of a fighter's skill.
struct SkillBody final : ValueObject::OneValue<SkillBody, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fighter
