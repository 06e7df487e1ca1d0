#pragma once

#include "domain/card/SpSkillPower.h"

namespace VRDA::Domain::Fight::Fighter::SpecialSkillPowerExt {

// A special skill's power as a factor: power / 100, in single precision.
inline float ToRatio(const Card::SpecialSkillPower& power) noexcept {
    return static_cast<float>(power.Value()) / 100.0F;
}

}  // namespace VRDA::Domain::Fight::Fighter::SpecialSkillPowerExt
