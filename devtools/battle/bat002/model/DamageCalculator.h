#pragma once

#include <cstdint>

#include "devtools/battle/bat002/model/IFighterWithStatus.h"

namespace VRDA::UI::Scene::Battle::BAT002::Model {

class IAttackDamageCalculator {
public:
    virtual ~IAttackDamageCalculator() = default;
    virtual std::int32_t CalculateAttackDamage(const Test::IAttackSkill& attack,
                                               const IFighterWithStatus& attacker,
                                               const IFighterWithStatus& target) const = 0;
};

// Damage in single precision, each step rounded up: the base of attack and buffs, times a skill's
// power, or a special skill's power twice over.
class DamageCalculator final : public IAttackDamageCalculator {
public:
    std::int32_t CalculateAttackDamage(const Test::IAttackSkill& attack, const IFighterWithStatus& attacker,
                                       const IFighterWithStatus& target) const override;

    // (attack buff + 1) x attack x (1 - defence buff), rounded up.
    static std::int32_t CalculateNormalAttackDamage(std::int32_t attack, float attackBuff, float defenceBuff);
    static std::int32_t CalculateSkillAttackDamage(std::int32_t baseDamage, std::int32_t power);
    static std::int32_t CalculateSpecialSkillAttackDamage(std::int32_t baseDamage, std::int32_t power,
                                                          float buff);
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Model
