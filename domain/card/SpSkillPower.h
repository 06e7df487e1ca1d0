#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// A special skill's strength in percent (100 is the plain strength). The master data gives it
// in tenths of a percent: the constructor takes that effect value and keeps a tenth of it,
// computed in single precision and truncated toward zero, as the server does (1509 gives 150,
// -15 gives -1). No range check.
struct SpecialSkillPower final : ValueObject::OneValue<SpecialSkillPower, std::int32_t> {
    explicit SpecialSkillPower(std::int32_t effectValue)
        : OneValue(static_cast<std::int32_t>(static_cast<float>(effectValue) * 0.1F)) {}
};

}  // namespace VRDA::Domain::Card
