#pragma once

#include "domain/fight/fighter/Damage.h"
#include "domain/fight/statuseffect/Rate.h"

namespace VRDA::Domain::Fight::StatusEffect {

// A positive rate makes a fighter take more damage (a defence-down effect); a negative one is
// a defence-up effect, and -1000 or below makes it immune.
struct DefenseRate final : Rate<DefenseRate> {
    using Rate::Rate;
};

// The damage after the target's defence, never below 0.
inline Fighter::Damage operator*(const DefenseRate& rate, const Fighter::Damage& damage) {
    const float result = rate.Ratio() * damage.Value();
    return Fighter::Damage(result < 0.0F ? 0.0F : result);
}

}  // namespace VRDA::Domain::Fight::StatusEffect
