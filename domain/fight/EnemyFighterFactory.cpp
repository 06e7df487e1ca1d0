/*
 * Makes enemy fighters as immutable objects in two parts: a block of values that copies share by
 * pointer, and a small state of attack, agility, hit points and power that each copy holds itself.
 * Create fills both parts from Fields. The common base works out attacks, damage and buffs, and
 * calls back WithState or WithBuff for the fighter that results, so an effect is seen only in the
 * returned pointer.
 */
#include "domain/fight/EnemyFighterFactory.h"

#include <utility>

#include "domain/fight/FightFighterBase.h"

namespace VRDA::Domain::Fight {
namespace {

// Create fills this by position, the base's members first, so a change to the order of Shared's
// members must be repeated there.
struct EnemyShared : FighterActions::Shared {
    Fight::EnemyCharacterType enemyCharacterType;
    Card::Attribute::IType attribute;
};

}  // namespace

class EnemyFighterFactory::EnemyFighterImpl final
    : public FighterActions::FightFighterBase<IEnemyFighter, EnemyFighterImpl, EnemyShared> {
public:
    using FightFighterBase::FightFighterBase;

    Fight::EnemyCharacterType EnemyCharacterType() const override { return m_shared->enemyCharacterType; }
    Card::Attribute::IType Attribute() const override { return m_shared->attribute; }

    // Replaces all four state values and keeps the shared block, so the rates, the buff and the
    // maximum hit points carry over.
    std::shared_ptr<const IEnemyFighter> Copy(Domain::Fighter::Attack attack,
                                              Domain::Fighter::Agility agility, Domain::Fighter::HP hp,
                                              Fighter::Power power) const override {
        return std::make_shared<const EnemyFighterImpl>(m_shared,
                                                        FighterActions::State{attack, agility, hp, power});
    }

    // An enemy fighter equals another enemy fighter with the same id, never a player fighter.
    bool Equals(const Domain::Fighter::IFighter& other) const override {
        const auto* fighter = dynamic_cast<const IEnemyFighter*>(&other);
        return fighter != nullptr && fighter->Id() == Id();
    }

    std::shared_ptr<const IEnemyFighter> WithState(FighterActions::State state) const {
        return std::make_shared<const EnemyFighterImpl>(m_shared, std::move(state));
    }
    // A buff and its rates live in the shared block, so this takes a new block; fighters made
    // earlier keep the old one.
    std::shared_ptr<const IEnemyFighter> WithBuff(std::shared_ptr<const EnemyShared> shared,
                                                  FighterActions::State state) const {
        return std::make_shared<const EnemyFighterImpl>(std::move(shared), std::move(state));
    }
};

std::shared_ptr<const IEnemyFighter> EnemyFighterFactory::Create(Fields f) {
    // An enemy has no pictures of its own in a fight: its resource code is empty.
    auto shared = std::make_shared<const EnemyShared>(
        EnemyShared{{f.id, std::move(f.name), std::move(f.fullName), f.rank, f.position, f.maxHP,
                     std::move(f.normal1), std::move(f.normal2), std::move(f.skill1), std::move(f.skill2),
                     Domain::ResourceCode(""), f.specialSkillId, f.specialSkillScope, f.specialSkillPower,
                     f.attackRate, f.defenseRate, std::move(f.buff), std::move(f.attackRandomMap)},
                    f.enemyCharacterType,
                    f.attribute});
    return std::make_shared<const EnemyFighterImpl>(
        std::move(shared), FighterActions::State{f.attack, f.agility, f.hp, f.power});
}

}  // namespace VRDA::Domain::Fight
