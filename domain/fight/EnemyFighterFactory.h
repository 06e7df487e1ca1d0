#pragma once

#include <memory>
#include <vector>

#include "domain/algorithm/ramdom/Weighted.h"
#include "domain/fight/IEnemyFighter.h"

namespace VRDA::Domain::Fight {

// Builds the enemy's fighters of a fight. It checks nothing: a missing attack, skill or skill
// weight fails only when the fight uses it.
class EnemyFighterFactory {
public:
    EnemyFighterFactory() = delete;

    // What a fighter is made of, named at the call: EnemyFighterFactory::Create({.id = ..., .name = ...}).
    struct Fields {
        Domain::Fighter::FighterId id;
        Domain::Fighter::Name name;
        Domain::Fighter::Name fullName;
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
        Position::IType position;
        Domain::Fighter::HP maxHP;
        Fighter::Power power;
        Card::SpecialSkillId specialSkillId;
        Card::SpecialSkillScope specialSkillScope;
        Card::SpecialSkillPower specialSkillPower;
        Fight::EnemyCharacterType enemyCharacterType;
        Card::Attribute::IType attribute;
        StatusEffect::Buff buff;
        std::vector<Algorithm::Ramdom::Weighted<SkillNumber::IType>> attackRandomMap;
    };

    static std::shared_ptr<const IEnemyFighter> Create(Fields fields);

private:
    class EnemyFighterImpl;
};

}  // namespace VRDA::Domain::Fight
