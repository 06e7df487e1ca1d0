/*
 * Carries out an attack by calculating, applying and reporting the damage of each target in one
 * pass.
 */
#include "devtools/battle/bat002/test/AttackDamagesFactory.h"

namespace VRDA::UI::Scene::Battle::BAT002::Test {

namespace {

Domain::Fight::DamageInfo Hit(const Model::IAttackDamageCalculator& calculator, const IAttackSkill& skill,
                              const Model::IFighterWithStatus& attacker, Model::IFighterWithStatus& target) {
    // The report is built after BeenHit so that its death flag includes this hit. It carries the
    // full calculated damage: a target with 30 HP hit for 45 is reported with 45.
    const std::int32_t damage = calculator.CalculateAttackDamage(skill, attacker, target);
    target.BeenHit(damage);
    return Domain::Fight::DamageInfo(target.Position(), damage, target.IsDead());
}

}  // namespace

std::vector<Domain::Fight::DamageInfo> SingleAttackDamagesFactory::CreateDamage() {
    return {Hit(m_calculator, *m_skill, *m_attacker, *m_target)};
}

std::vector<Domain::Fight::DamageInfo> MultiAttackDamagesFactory::CreateDamage() {
    std::vector<Domain::Fight::DamageInfo> damages;
    for (const auto& target : m_targetTeam.AliveFighters()) {
        damages.push_back(Hit(m_calculator, *m_skill, *m_attacker, *target));
    }
    return damages;
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Test
