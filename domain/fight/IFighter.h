#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "domain/fight/Position.h"
#include "domain/fight/SkillNumber.h"
#include "domain/fight/fighter/AttackMight.h"
#include "domain/fight/fighter/Damage.h"
#include "domain/fight/fighter/Power.h"
#include "domain/fight/statuseffect/Buff.h"
#include "domain/fighter/IFighter.h"
#include "domain/fighter/NormalAttack.h"
#include "domain/system/IResult.h"

namespace VRDA::Domain::Fight {

// A fighter in a fight, on one side (TFighter, its own interface) against the other
// (TOpponent). Fight fighters are immutable: every action answers new copies of the attacker and
// of each opponent it hit.
template <class TFighter, class TOpponent>
class IFighter : public Domain::Fighter::IFighter {
public:
    using FighterPtr = std::shared_ptr<const TFighter>;
    using OpponentPtr = std::shared_ptr<const TOpponent>;
    // An opponent's copy after a hit, and the damage of the hit.
    using Hit = std::pair<OpponentPtr, Fighter::Damage>;
    // The attacker's copy with its new gauge, and one hit per opponent in the order given.
    using AttackOutcome = std::pair<FighterPtr, std::vector<Hit>>;

    virtual Fight::Position::IType Position() const = 0;
    virtual Domain::Fighter::HP MaxHp() const = 0;
    virtual Fighter::Power Power() const = 0;
    virtual StatusEffect::AttackRate AttackRate() const = 0;
    virtual StatusEffect::DefenseRate DefenseRate() const = 0;
    virtual const std::shared_ptr<const Domain::Fighter::NormalAttack>& Normal1() const = 0;
    virtual const std::shared_ptr<const Domain::Fighter::NormalAttack>& Normal2() const = 0;
    virtual const StatusEffect::Buff& Buff() const = 0;

    // A normal attack (Normal1 or Normal2) on each opponent; the gauge rises by its supply.
    virtual AttackOutcome NormalAttackTo(std::span<const OpponentPtr> opponents,
                                         SkillNumber::IType skill) const = 0;
    // A skill (Skill1 or Skill2) on each opponent, times attackMight; the gauge rises by its supply.
    virtual AttackOutcome SkillAttackTo(std::span<const OpponentPtr> opponents,
                                        Fighter::AttackMight attackMight, SkillNumber::IType skill) const = 0;
    // The special skill on each opponent; the gauge empties.
    virtual AttackOutcome SpecialSkillAttackTo(std::span<const OpponentPtr> opponents) const = 0;
    // This fighter's copy after one hit.
    virtual FighterPtr BeDamaged(Fighter::Damage damage) const = 0;
    // This fighter's copy with the buff's HP and agility rates applied and its attack and defence
    // rates in place of the current ones; the copy records the buff.
    virtual System::IResult<FighterPtr> BeAppliedBuff(const StatusEffect::Buff& buff) const = 0;
    // SpecialSkill1 when the gauge is full, else a weighted pick from the skill weights.
    virtual SkillNumber::IType SelectSkill() const = 0;
    // One of the given opponents: 3 times in 10 any of them, 7 times in 10 one of the weakest by
    // HP / MaxHp, ties drawn uniformly.
    virtual OpponentPtr SelectTarget(std::span<const OpponentPtr> fighters) const = 0;
};

}  // namespace VRDA::Domain::Fight
