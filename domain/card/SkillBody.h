#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// A card skill's description (kept with the card's value types; nothing reads it).
struct SkillBody final : ValueObject::OneValue<SkillBody, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card
