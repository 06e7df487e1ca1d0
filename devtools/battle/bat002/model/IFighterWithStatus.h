/*
 * Separates what is fixed about a fighter from what a fight may change. The skill selector reads
 * the gauge and the attacks, the damage calculator reads attack and buffs, and the fight loop
 * writes back through the gauge and hit methods, so all of them work on the same live object.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "devtools/battle/bat002/test/AttackSkill.h"
#include "devtools/battle/bat002/test/FighterBuff.h"
#include "domain/fight/Position.h"
#include "domain/fighter/FighterId.h"

namespace VRDA::UI::Scene::Battle::BAT002::Model {

// A fighter of the stand-alone damage calculator, with its five attacks.
class IFighter {
public:
    virtual ~IFighter() = default;
    virtual Domain::Fighter::FighterId FighterId() const = 0;
    virtual Domain::Fight::Position::IType Position() const = 0;
    virtual std::int32_t HP() const = 0;
    virtual std::int32_t Rank() const = 0;
    virtual std::int32_t Agility() const = 0;
    virtual std::int32_t Attack() const = 0;
    virtual std::int32_t Rarity() const = 0;
    virtual std::int32_t Attribute() const = 0;
    // The attacks come back as references to shared pointers; copy the pointer to keep an attack
    // beyond a later replacement in the fighter.
    virtual const std::shared_ptr<const Test::IAttackSkill>& Normal1() const = 0;
    virtual const std::shared_ptr<const Test::IAttackSkill>& Normal2() const = 0;
    virtual const std::shared_ptr<const Test::IAttackSkill>& Skill1() const = 0;
    virtual const std::shared_ptr<const Test::IAttackSkill>& Skill2() const = 0;
    virtual const std::shared_ptr<const Test::IAttackSkill>& SpecialSkill() const = 0;
};

// A fighter with what a fight changes: HP, gauge and buffs. Fights change it in place.
class IFighterWithStatus : public IFighter {
public:
    virtual std::int32_t Gauge() const = 0;
    virtual float AttackBuff() const = 0;
    virtual float DefenceBuff() const = 0;
    virtual bool IsDead() const = 0;
    // Decides alone whether AttackSkillSelector takes the special skill or draws one of the other
    // four.
    virtual bool IsSpecialSkillReady() const = 0;
    virtual void ApplyBuff(const Test::FighterBuff& buff) = 0;
    virtual void UpdateGauge(std::int32_t change) = 0;
    // Receives the calculated damage uncapped; limiting HP is left to the implementation.
    virtual void BeenHit(std::int32_t damage) = 0;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Model
