#pragma once

#include <vector>

#include "domain/ResourceCode.h"
#include "domain/fight/statuseffect/AgilityRate.h"
#include "domain/fight/statuseffect/AttackRate.h"
#include "domain/fight/statuseffect/BuffStatus.h"
#include "domain/fight/statuseffect/DefenseRate.h"
#include "domain/fight/statuseffect/HPRate.h"

namespace VRDA::Domain::Fight::StatusEffect {

// The rates that the passive skills of cards put on one fight slot, with the icons of the
// effects that make them up.
class Buff {
public:
    Buff(StatusEffect::AttackRate attackRate, StatusEffect::DefenseRate defenseRate,
         StatusEffect::AgilityRate agilityRate, StatusEffect::HPRate hpRate,
         std::vector<Domain::ResourceCode> resourceCodes);
    Buff(std::int32_t attackRateValue, std::int32_t defenseRateValue, std::int32_t agilityRateValue,
         std::int32_t hpRateValue, Domain::ResourceCode resourceCode);

    // All rates 0, no icons.
    static const Buff& Default();

    StatusEffect::AttackRate AttackRate() const noexcept { return m_attackRate; }
    StatusEffect::DefenseRate DefenseRate() const noexcept { return m_defenseRate; }
    StatusEffect::AgilityRate AgilityRate() const noexcept { return m_agilityRate; }
    StatusEffect::HPRate HPRate() const noexcept { return m_hpRate; }
    const std::vector<Domain::ResourceCode>& ResourceCodes() const noexcept { return m_resourceCodes; }

    // Rate by rate; the icons of the left buff, then those of the right.
    friend Buff operator+(const Buff& self, const Buff& that);

    // Every unfavourable (negative) rate replaced by 0; the icons kept.
    Buff Normalize() const;

    // Up when any rate is favourable, even if another is not; else Down when any is
    // unfavourable; else None. A defence rate is favourable below 0.
    BuffStatus GetBuffStatus() const noexcept;

    friend bool operator==(const Buff&, const Buff&) = default;

private:
    StatusEffect::AttackRate m_attackRate;
    StatusEffect::DefenseRate m_defenseRate;
    StatusEffect::AgilityRate m_agilityRate;
    StatusEffect::HPRate m_hpRate;
    std::vector<Domain::ResourceCode> m_resourceCodes;
};

}  // namespace VRDA::Domain::Fight::StatusEffect
