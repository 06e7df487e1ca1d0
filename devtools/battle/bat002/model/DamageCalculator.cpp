/*
 * Works out the damage of one attack in whole hit points without keeping any state. The
 * normal-attack formula runs first for every attack, and its result is already rounded to an
 * integer when a skill's power multiplies it, so the round-up is multiplied too. With attack 101,
 * no attack buff and a defence buff of 0.5, 50.5 becomes 51, and a skill of power 3 then deals
 * 153, not the 152 that one final rounding would give.
 */
#include "devtools/battle/bat002/model/DamageCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VRDA::UI::Scene::Battle::BAT002::Model {

namespace {

std::int32_t CeilToInt(float value) {
    const double up = std::ceil(static_cast<double>(value));
    // The clamp has to come before the cast, because converting a floating value outside the int
    // range is undefined. Double holds both limits exactly, float does not.
    return static_cast<std::int32_t>(
        std::clamp(up, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

std::int32_t DamageCalculator::CalculateNormalAttackDamage(std::int32_t attack, float attackBuff,
                                                           float defenceBuff) {
    const float raised = (attackBuff + 1.0F) * static_cast<float>(attack);
    const float damage = raised * (1.0F - defenceBuff);
    return CeilToInt(damage);
}

std::int32_t DamageCalculator::CalculateSkillAttackDamage(std::int32_t baseDamage, std::int32_t power) {
    const float damage = static_cast<float>(baseDamage) * static_cast<float>(power);
    return CeilToInt(damage);
}

std::int32_t DamageCalculator::CalculateSpecialSkillAttackDamage(std::int32_t baseDamage, std::int32_t power,
                                                                 float buff) {
    const float powered = static_cast<float>(baseDamage) * static_cast<float>(power);
    const float damage = powered * (1.0F + buff);
    return CeilToInt(damage);
}

std::int32_t DamageCalculator::CalculateAttackDamage(const Test::IAttackSkill& attack,
                                                     const IFighterWithStatus& attacker,
                                                     const IFighterWithStatus& target) const {
    const std::int32_t base =
        CalculateNormalAttackDamage(attacker.Attack(), attacker.AttackBuff(), target.DefenceBuff());
    if (attack.IsNormal()) {
        return base;
    }
    if (attack.IsSkill()) {
        return CalculateSkillAttackDamage(base, attack.Power());
    }
    // Whatever is neither normal nor a skill ends here. The fixed buff of 1.0 doubles the product:
    // base 51 at power 3 gives 153, then 306.
    return CalculateSpecialSkillAttackDamage(base, attack.Power(), 1.0F);
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Model
