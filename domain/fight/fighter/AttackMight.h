#pragma once

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight::Fighter {

// The factor of a skill: a single-target skill hits twice as hard, an entire-area one half.
struct AttackMight final : ValueObject::OneValue<AttackMight, float> {
    using OneValue::OneValue;

    static constexpr AttackMight SingleSkillMight() { return AttackMight(2.0F); }
    static constexpr AttackMight EntireSkillMight() { return AttackMight(0.5F); }
};

}  // namespace VRDA::Domain::Fight::Fighter
