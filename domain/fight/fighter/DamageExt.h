#pragma once

#include <cmath>
#include <cstdint>

#include "domain/card/SpSkillPower.h"
#include "domain/fight/Arithmetic.h"
#include "domain/fight/fighter/AttackMight.h"
#include "domain/fight/fighter/Damage.h"
#include "domain/fight/fighter/SpSkillPowerExt.h"
#include "domain/fighter/HP.h"

// How damage combines with skill factors and hit points.
namespace VRDA::Domain::Fight::Fighter {

inline Damage DamageMin() {
    return Damage(0.0F);
}

// The damage rounded up, as shown and as taken from hit points. Beyond the int range an
// overflow error.
inline std::int32_t IntValue(const Damage& damage) {
    return Arithmetic::CeilToInt(damage.Value());
}

// A skill's damage: never below 0. A product past the largest float raises the value-type error.
inline Damage operator*(const Damage& damage, const AttackMight& might) {
    const float product = damage.Value() * might.Value();
    return Damage(product < 0.0F ? 0.0F : product);
}

// A special skill's damage: times power / 100, never below 0.
inline Damage operator*(const Damage& damage, const Card::SpecialSkillPower& power) {
    const float product = damage.Value() * SpecialSkillPowerExt::ToRatio(power);
    return Damage(product < 0.0F ? 0.0F : product);
}

inline bool operator<(const Domain::Fighter::HP& hp, const Damage& damage) noexcept {
    return hp.Value() < damage.Value();
}
inline bool operator>(const Domain::Fighter::HP& hp, const Damage& damage) noexcept {
    return hp.Value() > damage.Value();
}

// Hit points after one hit: 0 when the damage is more than is left, else the hit points less the
// damage rounded up. Fight hit points are whole numbers, so this never goes below 0.
inline Domain::Fighter::HP operator-(const Domain::Fighter::HP& hp, const Damage& damage) {
    if (hp < damage) {
        return Domain::Fighter::HP(0.0F);
    }
    return Domain::Fighter::HP(hp.Value() - std::ceil(damage.Value()));
}

}  // namespace VRDA::Domain::Fight::Fighter
