#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// A skill's message text.
struct SkillMessage final : ValueObject::OneValue<SkillMessage, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Training
