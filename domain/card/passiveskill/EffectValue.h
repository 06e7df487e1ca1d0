#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card::PassiveSkill {

// A passive skill's rate, per mille; negative values lower what the skill targets.
struct EffectValue final : ValueObject::OneValue<EffectValue, std::int32_t> {
    using OneValue::OneValue;

    constexpr bool IsUp() const noexcept { return Value() >= 0; }
};

}  // namespace VRDA::Domain::Card::PassiveSkill
