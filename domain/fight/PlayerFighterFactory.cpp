#include "domain/fight/PlayerFighterFactory.h"

#include <utility>

#include "domain/fight/FightFighterBase.h"

namespace VRDA::Domain::Fight {
namespace {

struct PlayerShared : FighterActions::Shared {
    Card::CardId cardId;
    MyCard::ImageDisplayState cardImageDisplayStatus;
};

}  // namespace

class PlayerFighterFactory::PlayerFighterImpl final
    : public FighterActions::FightFighterBase<IPlayerFighter, PlayerFighterImpl, PlayerShared> {
public:
    PlayerFighterImpl(std::shared_ptr<const PlayerShared> shared, FighterActions::State state,
                      Fighter::Yell yell)
        : FightFighterBase(std::move(shared), std::move(state)), m_yell(yell) {}

    Card::CardId CardId() const override { return m_shared->cardId; }
    MyCard::ImageDisplayState CardImageDisplayStatus() const override {
        return m_shared->cardImageDisplayStatus;
    }
    Fighter::Yell Yell() const override { return m_yell; }

    std::shared_ptr<const IPlayerFighter> Copy(Domain::Fighter::Attack attack,
                                               Domain::Fighter::Agility agility, Domain::Fighter::HP hp,
                                               Fighter::Power power, Fighter::Yell yell) const override {
        return std::make_shared<const PlayerFighterImpl>(
            m_shared, FighterActions::State{attack, agility, hp, power}, yell);
    }

    // A player fighter equals another player fighter with the same id, never an enemy.
    bool Equals(const Domain::Fighter::IFighter& other) const override {
        const auto* fighter = dynamic_cast<const IPlayerFighter*>(&other);
        return fighter != nullptr && fighter->Id() == Id();
    }

    std::shared_ptr<const IPlayerFighter> WithState(FighterActions::State state) const {
        return std::make_shared<const PlayerFighterImpl>(m_shared, std::move(state), m_yell);
    }
    std::shared_ptr<const IPlayerFighter> WithBuff(std::shared_ptr<const PlayerShared> shared,
                                                   FighterActions::State state) const {
        return std::make_shared<const PlayerFighterImpl>(std::move(shared), std::move(state), m_yell);
    }

private:
    Fighter::Yell m_yell;
};

std::shared_ptr<const IPlayerFighter> PlayerFighterFactory::Create(
    Domain::Fighter::FighterId id, Domain::Fighter::Name name, Domain::Fighter::Name fullName,
    Card::CardId cardId, MyCard::ImageDisplayState cardImageDisplayStatus, Domain::Fighter::Rank rank,
    Domain::Fighter::HP hp, Domain::Fighter::Attack attack, Domain::Fighter::Agility agility,
    StatusEffect::AttackRate attackRate, StatusEffect::DefenseRate defenseRate,
    std::shared_ptr<const Domain::Fighter::NormalAttack> normal1,
    std::shared_ptr<const Domain::Fighter::NormalAttack> normal2,
    std::shared_ptr<const Domain::Fighter::Skill> skill1,
    std::shared_ptr<const Domain::Fighter::Skill> skill2, Domain::ResourceCode resourceCode,
    Card::SpecialSkillId specialSkillId, Card::SpecialSkillScope specialSkillScope,
    Card::SpecialSkillPower specialSkillPower, Position::IType position, Domain::Fighter::HP maxHP,
    Fighter::Power power, Fighter::Yell yell, StatusEffect::Buff buff,
    std::vector<Algorithm::Ramdom::Weighted<SkillNumber::IType>> attackRandomMap) {
    auto shared = std::make_shared<const PlayerShared>(
        PlayerShared{{id, std::move(name), std::move(fullName), rank, position, maxHP, std::move(normal1),
                      std::move(normal2), std::move(skill1), std::move(skill2), std::move(resourceCode),
                      specialSkillId, specialSkillScope, specialSkillPower, attackRate, defenseRate,
                      std::move(buff), std::move(attackRandomMap)},
                     cardId,
                     cardImageDisplayStatus});
    return std::make_shared<const PlayerFighterImpl>(std::move(shared),
                                                     FighterActions::State{attack, agility, hp, power}, yell);
}

}  // namespace VRDA::Domain::Fight
