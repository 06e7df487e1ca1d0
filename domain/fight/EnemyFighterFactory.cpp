#include "domain/fight/EnemyFighterFactory.h"

#include <utility>

#include "domain/fight/FightFighterBase.h"

namespace VRDA::Domain::Fight {
namespace {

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
    std::shared_ptr<const IEnemyFighter> WithBuff(std::shared_ptr<const EnemyShared> shared,
                                                  FighterActions::State state) const {
        return std::make_shared<const EnemyFighterImpl>(std::move(shared), std::move(state));
    }
};

std::shared_ptr<const IEnemyFighter> EnemyFighterFactory::Create(
    Domain::Fighter::FighterId id, Domain::Fighter::Name name, Domain::Fighter::Name fullname,
    Domain::Fighter::Rank rank, Domain::Fighter::HP hp, Domain::Fighter::Attack attack,
    Domain::Fighter::Agility agility, StatusEffect::AttackRate attackRate,
    StatusEffect::DefenseRate defenseRate, std::shared_ptr<const Domain::Fighter::NormalAttack> normal1,
    std::shared_ptr<const Domain::Fighter::NormalAttack> normal2,
    std::shared_ptr<const Domain::Fighter::Skill> skill1,
    std::shared_ptr<const Domain::Fighter::Skill> skill2, Position::IType position, Domain::Fighter::HP maxHP,
    Fighter::Power power, Card::SpecialSkillId specialSkillId, Card::SpecialSkillScope specialSkillScope,
    Card::SpecialSkillPower specialSkillPower, Fight::EnemyCharacterType enemyCharacterType,
    Card::Attribute::IType attribute, StatusEffect::Buff buff,
    std::vector<Algorithm::Ramdom::Weighted<SkillNumber::IType>> attackRandomMap) {
    // An enemy has no pictures of its own in a fight: its resource code is empty.
    auto shared = std::make_shared<const EnemyShared>(
        EnemyShared{{id, std::move(name), std::move(fullname), rank, position, maxHP, std::move(normal1),
                     std::move(normal2), std::move(skill1), std::move(skill2), Domain::ResourceCode(""),
                     specialSkillId, specialSkillScope, specialSkillPower, attackRate, defenseRate,
                     std::move(buff), std::move(attackRandomMap)},
                    enemyCharacterType,
                    attribute});
    return std::make_shared<const EnemyFighterImpl>(std::move(shared),
                                                    FighterActions::State{attack, agility, hp, power});
}

}  // namespace VRDA::Domain::Fight
