#pragma once

#include "domain/fight/Arithmetic.h"
#include "domain/fight/statuseffect/Rate.h"
#include "domain/fighter/Agility.h"

namespace VRDA::Domain::Fight::StatusEffect {

// A positive rate raises a fighter's agility.
struct AgilityRate final : Rate<AgilityRate> {
    using Rate::Rate;

    // ceil(ratio * agility) in single precision. A rate below -1000 gives a negative agility,
    // which is accepted.
    Domain::Fighter::Agility Apply(const Domain::Fighter::Agility& agility) const {
        return Domain::Fighter::Agility(Arithmetic::CeilToInt(Ratio() * static_cast<float>(agility.Value())));
    }
};

}  // namespace VRDA::Domain::Fight::StatusEffect
