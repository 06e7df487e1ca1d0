/*
 * Builds one fixed fight, with the same values on every call. WorkedExampleFight is the entry
 * point: it makes two teams through the player and enemy builders, adds a stage and hands them to
 * the fight factory. Both fighter builders draw on the same helpers for attacks, skills, buff and
 * weights, so a number changed there reaches all six fighters. Nothing is cached, so a scenario
 * that needs the same object twice has to keep the pointer it got.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/algorithm/ramdom/Weighted.h"
#include "domain/fight/EnemyFighterFactory.h"
#include "domain/fight/EnemyTeamFactory.h"
#include "domain/fight/FightFactory.h"
#include "domain/fight/PlayerFighterFactory.h"
#include "domain/fight/PlayerTeamFactory.h"
#include "domain/fight/stage/StageFactory.h"

// The three-against-three fight of the fight scenarios: six equal fighters (HP 100, attack 50,
// agility 100, rank 100, attack and defence rates 100), so a normal attack deals 60.5 (61 shown),
// a skill 121 and the weak special skill 1 to everyone.
namespace VRDA::UseCase::Fight::Testing {

namespace Fight = Domain::Fight;
namespace Fighter = Domain::Fighter;

// The weights add up to 10, so as shares of the total the normal attacks hold 6 in 10 and the
// skills 4 in 10. Changing one weight shifts the share of all four entries, since the total moves
// with it.
inline std::vector<Domain::Algorithm::Ramdom::Weighted<Fight::SkillNumber::IType>> WorkedExampleWeights() {
    using Skill = Fight::SkillNumber::IType;
    return {{3, Skill::Normal1}, {3, Skill::Normal2}, {2, Skill::Skill1}, {2, Skill::Skill2}};
}

// These rates stay apart from the fighter's own: each fighter is built with attackRate 100 and,
// beside it, a buff whose attack rate is 110. Nothing here combines the two.
inline Fight::StatusEffect::Buff WorkedExampleBuff() {
    return Fight::StatusEffect::Buff(Fight::StatusEffect::AttackRate(110),
                                     Fight::StatusEffect::DefenseRate(50),
                                     Fight::StatusEffect::AgilityRate(80), Fight::StatusEffect::HPRate(150),
                                     {Domain::ResourceCode("resourceCode")});
}

// Allocates at each call, so a fighter's normal1 and normal2 hold equal values but are two
// separate objects.
inline std::shared_ptr<const Fighter::NormalAttack> WorkedExampleNormal() {
    return std::make_shared<const Fighter::NormalAttack>(Fighter::Ratio(30), Fight::Fighter::Power(30),
                                                         Fighter::SkillEffectArea::Single);
}

// The supply argument becomes the skill's Power. Callers pass 30 for skill1 and 50 for skill2;
// ratio and area are the same for both.
inline std::shared_ptr<const Fighter::Skill> WorkedExampleSkill(const char* name, const char* body,
                                                                std::int32_t supply) {
    return std::make_shared<const Fighter::Skill>(Fighter::SkillName(name), Fighter::SkillBody(body),
                                                  Fighter::Ratio(20), Fight::Fighter::Power(supply),
                                                  Fighter::SkillEffectArea::Single);
}

// Designated initialisers have to follow the declaration order of the parameter struct, so a new
// field goes where the struct has it, not at the end. Only id and position vary between players.
// HP starts equal to maxHP, while power and yell start at 0.
inline std::shared_ptr<const Fight::IPlayerFighter> WorkedExamplePlayer(std::int32_t id,
                                                                        Fight::Position::IType at) {
    return Fight::PlayerFighterFactory::Create({
        .id = Fighter::FighterId(id),
        .name = Fighter::Name("ミナ"),
        .fullName = Fighter::Name("ミナfull"),
        .cardId = Domain::Card::CardId(1),
        .cardImageDisplayStatus = Domain::MyCard::ImageDisplayState::Before,
        .rank = Fighter::Rank(100),
        .hp = Fighter::HP(100),
        .attack = Fighter::Attack(50),
        .agility = Fighter::Agility(100),
        .attackRate = Fight::StatusEffect::AttackRate(100),
        .defenseRate = Fight::StatusEffect::DefenseRate(100),
        .normal1 = WorkedExampleNormal(),
        .normal2 = WorkedExampleNormal(),
        .skill1 = WorkedExampleSkill("スキルA", "Aの方のスキルだよ", 30),
        .skill2 = WorkedExampleSkill("スキルB", "Bの方のスキルだよ", 50),
        .resourceCode = Domain::ResourceCode("resourceCode"),
        .specialSkillId = Domain::Card::SpecialSkillId(1),
        .specialSkillScope = Domain::Card::SpecialSkillScope::Entire,
        .specialSkillPower = Domain::Card::SpecialSkillPower(10),
        .position = at,
        .maxHP = Fighter::HP(100),
        .power = Fight::Fighter::Power(0),
        .yell = Fight::Fighter::Yell(0),
        .buff = WorkedExampleBuff(),
        .attackRandomMap = WorkedExampleWeights(),
    });
}

// Same combat numbers as the player, but the field order differs: the special skill comes after
// power here and before position there, so a block copied across may not compile. Enemies add a
// character type and an attribute, Brave, which matches the stage.
inline std::shared_ptr<const Fight::IEnemyFighter> WorkedExampleEnemy(std::int32_t id,
                                                                      Fight::Position::IType at) {
    return Fight::EnemyFighterFactory::Create({
        .id = Fighter::FighterId(id),
        .name = Fighter::Name("ミナ"),
        .fullName = Fighter::Name("ミナ"),
        .rank = Fighter::Rank(100),
        .hp = Fighter::HP(100),
        .attack = Fighter::Attack(50),
        .agility = Fighter::Agility(100),
        .attackRate = Fight::StatusEffect::AttackRate(100),
        .defenseRate = Fight::StatusEffect::DefenseRate(100),
        .normal1 = WorkedExampleNormal(),
        .normal2 = WorkedExampleNormal(),
        .skill1 = WorkedExampleSkill("スキルA", "Aの方のスキルだよ", 30),
        .skill2 = WorkedExampleSkill("スキルB", "Bの方のスキルだよ", 50),
        .position = at,
        .maxHP = Fighter::HP(100),
        .power = Fight::Fighter::Power(0),
        .specialSkillId = Domain::Card::SpecialSkillId(1),
        .specialSkillScope = Domain::Card::SpecialSkillScope::Entire,
        .specialSkillPower = Domain::Card::SpecialSkillPower(10),
        .enemyCharacterType = Fight::EnemyCharacterType::Main,
        .attribute = Domain::Card::Attribute::IType::Brave,
        .buff = WorkedExampleBuff(),
        .attackRandomMap = WorkedExampleWeights(),
    });
}

// Player fighters 101, 102, 103 against enemies 104, 105, 106, on a Brave stage, fought on Friday.
inline std::shared_ptr<const Fight::IFight> WorkedExampleFight() {
    using P = Fight::Position::IType;
    // Ids run on across both teams, 101 to 103 and then 104 to 106, so an id alone names one
    // fighter in the fight. The argument order and each fighter's own position state the same
    // rank; change them together.
    auto players = Fight::PlayerTeamFactory::Create(
        Domain::Team::TeamNumber(1), WorkedExamplePlayer(101, P::PlayerLeader),
        WorkedExamplePlayer(102, P::PlayerSecond), WorkedExamplePlayer(103, P::PlayerThird));
    auto enemies = Fight::EnemyTeamFactory::Create(WorkedExampleEnemy(104, P::EnemyLeader),
                                                   WorkedExampleEnemy(105, P::EnemySecond),
                                                   WorkedExampleEnemy(106, P::EnemyThird));
    auto stage =
        Fight::Stage::StageFactory::Create(Fight::Stage::StageId(1), Domain::Card::Attribute::IType::Brave,
                                           Domain::ResourceCode("resourceCode"));
    // The day is a constant, not read from the clock, so the fight is the same whenever the tests
    // run.
    return Fight::FightFactory::CreateNew({
        .id = Fight::FightId(1),
        .key = Fight::FightHashKey("HashKey"),
        .type = Fight::Type::ByDayOfTheWeek,
        .stage = stage,
        .consumedFp = Domain::Player::FP(5),
        .difficultly = Fight::Difficulty::IType::Easy,
        .playerTeam = players,
        .enemyTeam = enemies,
        .recommendRank = Fighter::Rank(1),
        .playerAcquiredExp = Domain::Player::Exp(10),
        .fighterAcquiredExp = Domain::PlayableFighter::Exp(10),
        .fighterAcquiredFriendship = Domain::PlayableFighter::Friendship(5),
        .dayType = Fight::DayOfTheWeek::Friday,
        .dropItems = {},
        .resourceCode = Domain::ResourceCode("resourceCode"),
    });
}

}  // namespace VRDA::UseCase::Fight::Testing
