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
        : OneValue(static_cast<std::int32_t>(static_cast<float>(effectValue) * 0.1F)),
          m_percent(static_cast<float>(effectValue) * 0.1F) {}

    // The same tenth before the cut (1345 gives 134.5), as the skill's text writes it: a screen
    // that shows the strength writes this one, so that it never disagrees with the text by the
    // fraction. Equality stays that of the fight's value.
    float Percent() const noexcept { return m_percent; }

private:
    float m_percent;
};

}  // namespace VRDA::Domain::Card
