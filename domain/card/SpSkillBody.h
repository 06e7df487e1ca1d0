#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// The description of a card's special skill.
struct SpecialSkillBody final : ValueObject::OneValue<SpecialSkillBody, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card
