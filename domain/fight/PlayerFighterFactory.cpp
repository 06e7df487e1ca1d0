/*
 * Builds player fighters in two parts: a shared block of values that hits leave alone, and a small
 * state of attack, agility, HP and power, with the yell beside it. Copies made during a fight
 * point to the same block and carry a new state. Only a buff brings in a new block, because the
 * rates and the buff itself are kept there.
 */
#include "domain/fight/PlayerFighterFactory.h"

#include <utility>

#include "domain/fight/FightFighterBase.h"

namespace VRDA::Domain::Fight {
namespace {

// Stays an aggregate: Create fills it by position, so a field added here or in the base must be
// added there in the same order.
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

    // Rank, max HP, rates, buff and card come along unchanged through the shared block.
    std::shared_ptr<const IPlayerFighter> Copy(Domain::Fighter::Attack attack,
                                               Domain::Fighter::Agility agility, Domain::Fighter::HP hp,
                                               Fighter::Power power, Fighter::Yell yell) const override {
        return std::make_shared<const PlayerFighterImpl>(
            m_shared, FighterActions::State{attack, agility, hp, power}, yell);
    }

    // A player fighter equals another player fighter with the same id, never an enemy.
    bool Equals(const Domain::Fighter::IFighter& other) const override {
        // The cast gives null for an enemy, so equal ids across sides don't match. State isn't
        // compared: a fighter with 100 HP equals its own copy with 70.
        const auto* fighter = dynamic_cast<const IPlayerFighter*>(&other);
        return fighter != nullptr && fighter->Id() == Id();
    }

    // Carries the yell over, since State doesn't hold it.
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

std::shared_ptr<const IPlayerFighter> PlayerFighterFactory::Create(Fields f) {
    // The inner braces fill the base part and the last two values are the card's.
    auto shared = std::make_shared<const PlayerShared>(
        PlayerShared{{f.id, std::move(f.name), std::move(f.fullName), f.rank, f.position, f.maxHP,
                      std::move(f.normal1), std::move(f.normal2), std::move(f.skill1), std::move(f.skill2),
                      std::move(f.resourceCode), f.specialSkillId, f.specialSkillScope, f.specialSkillPower,
                      f.attackRate, f.defenseRate, std::move(f.buff), std::move(f.attackRandomMap)},
                     f.cardId,
                     f.cardImageDisplayStatus});
    // The current HP goes into the state while maxHP stays in the block, so a drop from 100 to 70
    // leaves the maximum at 100.
    return std::make_shared<const PlayerFighterImpl>(
        std::move(shared), FighterActions::State{f.attack, f.agility, f.hp, f.power}, f.yell);
}

}  // namespace VRDA::Domain::Fight
