#pragma once

#include "domain/fight/fighter/Damage.h"
#include "domain/fight/statuseffect/Rate.h"
#include "domain/fighter/Attack.h"

namespace VRDA::Domain::Fight::StatusEffect {

// A positive rate makes a fighter deal more damage.
struct AttackRate final : Rate<AttackRate> {
    using Rate::Rate;
};

// The first damage of an attack: the attacker's rate times its attack, never below 0.
inline Fighter::Damage operator*(const AttackRate& rate, const Domain::Fighter::Attack& attack) {
    const float damage = rate.Ratio() * static_cast<float>(attack.Value());
    return Fighter::Damage(damage < 0.0F ? 0.0F : damage);
}

}  // namespace VRDA::Domain::Fight::StatusEffect
