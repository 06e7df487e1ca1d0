/*
 * Gives player and enemy fighters their common behaviour on top of two parts: values shared
 * between copies, and a state that actions change. An attack method works out the attacker's new
 * power, has Derived make a copy with it, and passes that copy, the opponents and a damage formula
 * to HitEach. Damage and buffs likewise return a new fighter and leave this one as it was.
 * FighterCore offers both parts by plain reference, without going through the virtual getters.
 */
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "domain/ResourceCode.h"
#include "domain/algorithm/ramdom/Weighted.h"
#include "domain/card/SpSkillId.h"
#include "domain/card/SpSkillPower.h"
#include "domain/card/SpSkillScope.h"
#include "domain/fight/FighterActions.h"
#include "domain/fight/IEnemyFighter.h"
#include "domain/fight/IPlayerFighter.h"
#include "domain/fighter/Name.h"
#include "domain/fighter/Rank.h"
#include "domain/system/Result.h"

// The implementation that player and enemy fighters share. For the fighter factories only.
namespace VRDA::Domain::Fight::FighterActions {

// What every copy of one fight fighter shares. Only applying a buff makes a new one.
struct Shared {
    Domain::Fighter::FighterId id;
    Domain::Fighter::Name name;
    Domain::Fighter::Name fullName;
    Domain::Fighter::Rank rank;
    Position::IType position;
    Domain::Fighter::HP maxHp;
    // These four may be null; an attack is looked at only when it is used.
    std::shared_ptr<const Domain::Fighter::NormalAttack> normal1;
    std::shared_ptr<const Domain::Fighter::NormalAttack> normal2;
    std::shared_ptr<const Domain::Fighter::Skill> skill1;
    std::shared_ptr<const Domain::Fighter::Skill> skill2;
    Domain::ResourceCode resourceCode;
    Card::SpecialSkillId specialSkillId;
    Card::SpecialSkillScope specialSkillScope;
    Card::SpecialSkillPower specialSkillPower;
    // Once a buff is applied, both rates repeat what the buff carries; BeAppliedBuff sets the
    // three together, and they must stay in step.
    StatusEffect::AttackRate attackRate;
    StatusEffect::DefenseRate defenseRate;
    StatusEffect::Buff buff;
    std::vector<Algorithm::Ramdom::Weighted<SkillNumber::IType>> attackRandomMap;
};

// What an action changes.
struct State {
    Domain::Fighter::Attack attack;
    Domain::Fighter::Agility agility;
    Domain::Fighter::HP hp;
    // Raised by the SupplySp of a normal attack or skill, and set back to zero by a special skill.
    Fighter::Power power;
};

// What the fight simulation reads of a fighter the factories made: the values every copy shares and
// the values an action changes. A whole fight is played on these in place, with the same rules the
// fighter's own attacks apply, instead of a new copy of each fighter per action.
class FighterCore {
public:
    // Both references are valid only as long as this fighter lives.
    const Shared& Values() const noexcept { return *m_values; }
    const State& Now() const noexcept { return m_state; }

protected:
    FighterCore(const Shared* values, State state) : m_values(values), m_state(std::move(state)) {}
    // Protected and not virtual, so a fighter cannot be deleted through a FighterCore pointer.
    ~FighterCore() = default;

    // Does not own the block; the derived template's m_shared keeps it alive.
    const Shared* m_values;
    State m_state;
};

// Interface is IPlayerFighter or IEnemyFighter, SharedData derives from Shared, and Derived
// (the factory's implementation) makes the copies:
//   FighterPtr WithState(State) const;
//   FighterPtr WithBuff(std::shared_ptr<const SharedData>, State) const;
template <class Interface, class Derived, class SharedData>
class FightFighterBase : public Interface, public FighterCore {
public:
    using typename Interface::AttackOutcome;
    using typename Interface::FighterPtr;
    using typename Interface::OpponentPtr;

    // The base is initialized before m_shared, so the raw pointer is taken before shared is moved
    // from. The pointer must not be null, as the getters dereference it unchecked.
    FightFighterBase(std::shared_ptr<const SharedData> shared, State state)
        : FighterCore(shared.get(), std::move(state)), m_shared(std::move(shared)) {}

    Domain::Fighter::FighterId Id() const override { return m_shared->id; }
    const Domain::Fighter::Name& Name() const override { return m_shared->name; }
    const Domain::Fighter::Name& FullName() const override { return m_shared->fullName; }
    Domain::Fighter::Rank Rank() const override { return m_shared->rank; }
    // Fight fighters have no rank cap.
    Domain::Fighter::Rank MaxRank() const override { return Domain::Fighter::Rank(0); }
    Domain::Fighter::HP HP() const override { return m_state.hp; }
    Domain::Fighter::Attack Attack() const override { return m_state.attack; }
    Domain::Fighter::Agility Agility() const override { return m_state.agility; }
    const std::shared_ptr<const Domain::Fighter::Skill>& Skill1() const override { return m_shared->skill1; }
    const std::shared_ptr<const Domain::Fighter::Skill>& Skill2() const override { return m_shared->skill2; }
    const Domain::ResourceCode& ResourceCode() const override { return m_shared->resourceCode; }

    Fight::Position::IType Position() const override { return m_shared->position; }
    Domain::Fighter::HP MaxHp() const override { return m_shared->maxHp; }
    Fighter::Power Power() const override { return m_state.power; }
    StatusEffect::AttackRate AttackRate() const override { return m_shared->attackRate; }
    StatusEffect::DefenseRate DefenseRate() const override { return m_shared->defenseRate; }
    const std::shared_ptr<const Domain::Fighter::NormalAttack>& Normal1() const override {
        return m_shared->normal1;
    }
    const std::shared_ptr<const Domain::Fighter::NormalAttack>& Normal2() const override {
        return m_shared->normal2;
    }
    const StatusEffect::Buff& Buff() const override { return m_shared->buff; }

    Card::SpecialSkillId SpecialSkillId() const override { return m_shared->specialSkillId; }
    Card::SpecialSkillScope SpecialSkillScope() const override { return m_shared->specialSkillScope; }
    Card::SpecialSkillPower SpecialSkillPower() const override { return m_shared->specialSkillPower; }

    AttackOutcome NormalAttackTo(std::span<const OpponentPtr> opponents,
                                 SkillNumber::IType skill) const override {
        // Any number other than Normal1 picks the second attack, so callers must pass one of the
        // two normal attacks.
        const auto& attack =
            Require(skill == SkillNumber::IType::Normal1 ? m_shared->normal1 : m_shared->normal2,
                    "the normal attack is missing");
        // The formula reads this fighter and not the copy with the raised power; the two differ in
        // power alone.
        return HitEach(WithPower(m_state.power + attack.SupplySp()), opponents,
                       [this](const auto& target) { return BaseDamage(*this, target); });
    }

    AttackOutcome SkillAttackTo(std::span<const OpponentPtr> opponents, Fighter::AttackMight attackMight,
                                SkillNumber::IType skill) const override {
        // The skill supplies only the power gain here. Its might comes from the caller as
        // attackMight and multiplies the base damage. Any number other than Skill1 picks the
        // second skill.
        const auto& used = Require(skill == SkillNumber::IType::Skill1 ? m_shared->skill1 : m_shared->skill2,
                                   "the skill is missing");
        return HitEach(
            WithPower(m_state.power + used.SupplySp()), opponents,
            [this, attackMight](const auto& target) { return BaseDamage(*this, target) * attackMight; });
    }

    // Spends the whole power, however much there was. The scope is not consulted here, so the
    // caller must already have narrowed opponents to the right targets.
    AttackOutcome SpecialSkillAttackTo(std::span<const OpponentPtr> opponents) const override {
        const Card::SpecialSkillPower power = m_shared->specialSkillPower;
        return HitEach(WithPower(Fighter::Power::Zero()), opponents,
                       [this, power](const auto& target) { return BaseDamage(*this, target) * power; });
    }

    FighterPtr BeDamaged(Fighter::Damage damage) const override {
        State next = m_state;
        // Any lower limit on the result is up to the subtraction of the HP type; nothing is
        // clamped here.
        next.hp = m_state.hp - damage;
        return Self().WithState(std::move(next));
    }

    System::IResult<FighterPtr> BeAppliedBuff(const StatusEffect::Buff& buff) const override {
        // The block is copied because other copies of this fighter may still point at it. Copying
        // it as SharedData also keeps the fields that the derived struct adds, such as an enemy's
        // attribute.
        auto shared = std::make_shared<SharedData>(*m_shared);
        shared->attackRate = buff.AttackRate();
        shared->defenseRate = buff.DefenseRate();
        shared->buff = buff;
        State next = m_state;
        // Hit points and agility are scaled from their current values, so a second buff builds on
        // the first, whereas the stored rates and buff are replaced. Attack keeps its value, as
        // its bonus is held as a rate.
        next.hp = buff.HPRate().Apply(m_state.hp);
        next.agility = buff.AgilityRate().Apply(m_state.agility);
        return System::Result::Success(Self().WithBuff(std::move(shared), std::move(next)));
    }

    SkillNumber::IType SelectSkill() const override {
        // The qualified name is needed: a plain SelectSkill would find this member and not the
        // free function.
        return FighterActions::SelectSkill(m_state.power, m_shared->attackRandomMap);
    }

    OpponentPtr SelectTarget(std::span<const OpponentPtr> fighters) const override {
        return FighterActions::SelectTarget(fighters);
    }

protected:
    // Valid only because Derived is the class that inherits from this template; it must not be
    // used before Derived is constructed.
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
    FighterPtr WithPower(Fighter::Power power) const {
        State next = m_state;
        next.power = power;
        return Self().WithState(std::move(next));
    }

    // The same block as m_values, but owned and with its full type.
    std::shared_ptr<const SharedData> m_shared;
};

}  // namespace VRDA::Domain::Fight::FighterActions
