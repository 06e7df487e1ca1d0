/*
 * Packs one attack with its attacker and targets into an object that the fight loop can run
 * without knowing whether it hits one fighter or a team. Construction only stores the parts;
 * CreateDamage does the hitting.
 */
#pragma once

#include <memory>
#include <vector>

#include "devtools/battle/bat002/model/DamageCalculator.h"
#include "devtools/battle/bat002/test/FighterTeam.h"
#include "domain/fight/DamageInfo.h"

namespace VRDA::UI::Scene::Battle::BAT002::Test {

// The damages of one attack, applied to its targets as they are made.
class IAttackDamagesFacotry {
public:
    virtual ~IAttackDamagesFacotry() = default;
    // Not a pure query: each call hits the targets again, so call it once per attack.
    virtual std::vector<Domain::Fight::DamageInfo> CreateDamage() = 0;
};

// Hits the one target chosen by the caller before construction; whether that target still stands
// is not checked again.
class SingleAttackDamagesFactory final : public IAttackDamagesFacotry {
public:
    SingleAttackDamagesFactory(const Model::IAttackDamageCalculator& calculator,
                               std::shared_ptr<const IAttackSkill> skill,
                               std::shared_ptr<Model::IFighterWithStatus> attacker,
                               std::shared_ptr<Model::IFighterWithStatus> target)
        : m_calculator(calculator),
          m_skill(std::move(skill)),
          m_attacker(std::move(attacker)),
          m_target(std::move(target)) {}

    std::vector<Domain::Fight::DamageInfo> CreateDamage() override;

private:
    // Held by reference, so the calculator must outlive this object. In the fight loop the result
    // factory's shared pointer keeps it alive.
    const Model::IAttackDamageCalculator& m_calculator;
    std::shared_ptr<const IAttackSkill> m_skill;
    std::shared_ptr<Model::IFighterWithStatus> m_attacker;
    // Points to a non-const fighter because the hit is written into it.
    std::shared_ptr<Model::IFighterWithStatus> m_target;
};

// Every member of the target team standing when it is made, in team order.
class MultiAttackDamagesFactory final : public IAttackDamagesFacotry {
public:
    MultiAttackDamagesFactory(const Model::IAttackDamageCalculator& calculator,
                              std::shared_ptr<const IAttackSkill> skill,
                              std::shared_ptr<Model::IFighterWithStatus> attacker, FighterTeam targetTeam)
        : m_calculator(calculator),
          m_skill(std::move(skill)),
          m_attacker(std::move(attacker)),
          m_targetTeam(std::move(targetTeam)) {}

    std::vector<Domain::Fight::DamageInfo> CreateDamage() override;

private:
    const Model::IAttackDamageCalculator& m_calculator;
    std::shared_ptr<const IAttackSkill> m_skill;
    std::shared_ptr<Model::IFighterWithStatus> m_attacker;
    // The team is held by value, yet the fight loop asks its own team object whether everyone is
    // dead after the hits. Copies of a team therefore have to share their fighters.
    FighterTeam m_targetTeam;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Test
