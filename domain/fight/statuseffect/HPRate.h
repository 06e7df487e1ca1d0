#pragma once

#include "domain/fight/Arithmetic.h"
#include "domain/fight/statuseffect/Rate.h"
#include "domain/fighter/HP.h"

namespace VRDA::Domain::Fight::StatusEffect {

// A positive rate raises a fighter's hit points.
struct HPRate final : Rate<HPRate> {
    using Rate::Rate;

    // ceil(ratio * hp) in single precision, taken as an int and held as a float again, so buffed
    // hit points are whole numbers. A rate below -1000 on positive hit points gives a negative
    // value, which HP refuses.
    Domain::Fighter::HP Apply(const Domain::Fighter::HP& hp) const {
        return Domain::Fighter::HP(static_cast<float>(Arithmetic::CeilToInt(Ratio() * hp.Value())));
    }
};

}  // namespace VRDA::Domain::Fight::StatusEffect
