#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// Which of a card's special skills: 1 to 3.
struct SpecialSkillId final
    : ValueObject::OneValue<SpecialSkillId, std::int32_t, ValueObject::IntLength<1, 3>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card
