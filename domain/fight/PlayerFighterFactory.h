#pragma once

#include <memory>
#include <vector>

#include "domain/algorithm/ramdom/Weighted.h"
#include "domain/fight/IPlayerFighter.h"

namespace VRDA::Domain::Fight {

// Builds the player's fighters of a fight. It checks nothing: a missing attack, skill or skill
// weight fails only when the fight uses it.
class PlayerFighterFactory {
public:
    PlayerFighterFactory() = delete;

    // What a fighter is made of, named at the call: PlayerFighterFactory::Create({.id = ..., .name = ...}).
    struct Fields {
        Domain::Fighter::FighterId id;
        Domain::Fighter::Name name;
        Domain::Fighter::Name fullName;
        Card::CardId cardId;
        MyCard::ImageDisplayState cardImageDisplayStatus;
        Domain::Fighter::Rank rank;
        Domain::Fighter::HP hp;
        Domain::Fighter::Attack attack;
        Domain::Fighter::Agility agility;
        StatusEffect::AttackRate attackRate;
        StatusEffect::DefenseRate defenseRate;
        std::shared_ptr<const Domain::Fighter::NormalAttack> normal1;
        std::shared_ptr<const Domain::Fighter::NormalAttack> normal2;
        std::shared_ptr<const Domain::Fighter::Skill> skill1;
        std::shared_ptr<const Domain::Fighter::Skill> skill2;
        Domain::ResourceCode resourceCode;
        Card::SpecialSkillId specialSkillId;
        Card::SpecialSkillScope specialSkillScope;
        Card::SpecialSkillPower specialSkillPower;
        Position::IType position;
        Domain::Fighter::HP maxHP;
        Fighter::Power power;
        Fighter::Yell yell;
        StatusEffect::Buff buff;
        std::vector<Algorithm::Ramdom::Weighted<SkillNumber::IType>> attackRandomMap;
    };

    static std::shared_ptr<const IPlayerFighter> Create(Fields fields);

private:
    class PlayerFighterImpl;
};

}  // namespace VRDA::Domain::Fight
