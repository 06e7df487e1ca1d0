#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// The name of a card's special skill.
struct SpecialSkillName final : ValueObject::OneValue<SpecialSkillName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card
