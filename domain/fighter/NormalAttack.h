#pragma once

#include "domain/fight/fighter/Power.h"
#include "domain/fighter/Ratio.h"
#include "domain/fighter/SkillEffectArea.h"

namespace VRDA::Domain::Fighter {

// One of a fight fighter's two normal attacks: how often it is chosen, how much special gauge
// it supplies, whom it hits.
class NormalAttack {
public:
    NormalAttack(Fighter::Ratio ratio, Fight::Fighter::Power supplySp, SkillEffectArea attackErea) noexcept
        : m_ratio(ratio), m_supplySp(supplySp), m_skillErea(attackErea) {}

    Fighter::Ratio Ratio() const noexcept { return m_ratio; }
    Fight::Fighter::Power SupplySp() const noexcept { return m_supplySp; }
    SkillEffectArea SkillErea() const noexcept { return m_skillErea; }

private:
    Fighter::Ratio m_ratio;
    Fight::Fighter::Power m_supplySp;
    SkillEffectArea m_skillErea;
};

}  // namespace VRDA::Domain::Fighter
