/*
 * Builds the fighters and teams that the fight tests run on. A test fills a FighterSetup with
 * plain numbers; MakePlayer or MakeEnemy wraps them in domain types and passes them to the real
 * factory, and the team builders do this for three setups at once. Zero has a special meaning for
 * the id and the maximum hit points, where it asks for a derived value. Team builders overwrite
 * the position from the place in the list, while fighters made singly keep the position they were
 * given.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/algorithm/ramdom/Weighted.h"
#include "domain/fight/EnemyFighterFactory.h"
#include "domain/fight/EnemyTeamFactory.h"
#include "domain/fight/PlayerFighterFactory.h"
#include "domain/fight/PlayerTeamFactory.h"

// Small builders of fight fighters and teams for the fight tests: a setup names only what a test
// cares about.
namespace VRDA::Domain::Fight::Testing {

using Domain::Fighter::SkillEffectArea;
using Weights = std::vector<Algorithm::Ramdom::Weighted<SkillNumber::IType>>;

// supply is what using the attack adds to the user's gauge. The area is what the fight goes by
// when it chooses between one target and all of them.
inline std::shared_ptr<const Domain::Fighter::NormalAttack> Normal(SkillEffectArea area, std::int32_t supply,
                                                                   std::int32_t ratio = 1) {
    return std::make_shared<const Domain::Fighter::NormalAttack>(Domain::Fighter::Ratio(ratio),
                                                                 Fighter::Power(supply), area);
}

// The texts are fixed because the tests compare numbers and never the name or the body.
inline std::shared_ptr<const Domain::Fighter::Skill> SkillOf(SkillEffectArea area, std::int32_t supply,
                                                             std::int32_t ratio = 1) {
    return std::make_shared<const Domain::Fighter::Skill>(
        Domain::Fighter::SkillName("skill"), Domain::Fighter::SkillBody("body"),
        Domain::Fighter::Ratio(ratio), Fighter::Power(supply), area);
}

// With a total weight of 1 the pick is certain, but it still takes one draw from the random
// source. Scripts must therefore hold a 1 for it.
inline Weights Only(SkillNumber::IType skill) {
    return {Algorithm::Ramdom::Weighted(1, skill)};
}

// The defaults make a fighter that can act at once: rates of 0 leave the attack value unscaled,
// the gauge is empty and the weights allow only Normal1.
struct FighterSetup {
    std::int32_t position = 0;
    // An id of exactly 0 can't be built from a setup; position 4 without an id gives 104.
    std::int32_t id = 0;  // 0: 100 + position
    float hp = 1000.0F;
    // For the same reason a maximum of 0 beside positive hit points needs the factory itself. With
    // hp 0 and no maximum, both become 0.
    float maxHp = 0.0F;  // 0: the same as hp
    std::int32_t attack = 100;
    std::int32_t attackRate = 0;
    std::int32_t defenseRate = 0;
    std::int32_t agility = 10;
    std::int32_t rank = 1;
    std::int32_t power = 0;
    // The four attacks may be set to null to test a missing one; they are handed on without a
    // check.
    std::shared_ptr<const Domain::Fighter::NormalAttack> normal1 = Normal(SkillEffectArea::Single, 10);
    std::shared_ptr<const Domain::Fighter::NormalAttack> normal2 = Normal(SkillEffectArea::Entire, 10);
    std::shared_ptr<const Domain::Fighter::Skill> skill1 = SkillOf(SkillEffectArea::Single, 20);
    std::shared_ptr<const Domain::Fighter::Skill> skill2 = SkillOf(SkillEffectArea::Entire, 20);
    Card::SpecialSkillScope specialScope = Card::SpecialSkillScope::Entire;
    // Counts in thousandths of the normal damage, so 1000 leaves it as it is, 1500 gives one and a
    // half times as much and 0 gives none.
    std::int32_t specialEffectValue = 1000;  // power 100
    Weights weights = Only(SkillNumber::IType::Normal1);
};

// Designated initializers must follow the order in which the factory's parameter struct declares
// its fields, so a new field belongs at its declared place and not at the end. The position is
// used as given; in a team, players belong in 0 to 2.
inline std::shared_ptr<const IPlayerFighter> MakePlayer(const FighterSetup& s) {
    return PlayerFighterFactory::Create({
        .id = Domain::Fighter::FighterId(s.id != 0 ? s.id : 100 + s.position),
        .name = Domain::Fighter::Name("player"),
        .fullName = Domain::Fighter::Name("player full"),
        .cardId = Card::CardId(500 + s.position),
        .cardImageDisplayStatus = MyCard::ImageDisplayState::Before,
        .rank = Domain::Fighter::Rank(s.rank),
        .hp = Domain::Fighter::HP(s.hp),
        .attack = Domain::Fighter::Attack(s.attack),
        .agility = Domain::Fighter::Agility(s.agility),
        .attackRate = StatusEffect::AttackRate(s.attackRate),
        .defenseRate = StatusEffect::DefenseRate(s.defenseRate),
        .normal1 = s.normal1,
        .normal2 = s.normal2,
        .skill1 = s.skill1,
        .skill2 = s.skill2,
        .resourceCode = ResourceCode("p"),
        .specialSkillId = Card::SpecialSkillId(1),
        .specialSkillScope = s.specialScope,
        .specialSkillPower = Card::SpecialSkillPower(s.specialEffectValue),
        .position = Position::CreateBy(s.position),
        .maxHP = Domain::Fighter::HP(s.maxHp != 0.0F ? s.maxHp : s.hp),
        .power = Fighter::Power(s.power),
        .yell = Fighter::Yell(0),
        .buff = StatusEffect::Buff::Default(),
        .attackRandomMap = s.weights,
    });
}

// The same setup as for a player, with the derived id and maximum worked out in the same way. The
// position is not shifted: a setup left at 0 yields an enemy in a player's slot, so an enemy meant
// for a fight needs 3 to 5.
inline std::shared_ptr<const IEnemyFighter> MakeEnemy(const FighterSetup& s) {
    return EnemyFighterFactory::Create({
        .id = Domain::Fighter::FighterId(s.id != 0 ? s.id : 100 + s.position),
        .name = Domain::Fighter::Name("enemy"),
        .fullName = Domain::Fighter::Name("enemy full"),
        .rank = Domain::Fighter::Rank(s.rank),
        .hp = Domain::Fighter::HP(s.hp),
        .attack = Domain::Fighter::Attack(s.attack),
        .agility = Domain::Fighter::Agility(s.agility),
        .attackRate = StatusEffect::AttackRate(s.attackRate),
        .defenseRate = StatusEffect::DefenseRate(s.defenseRate),
        .normal1 = s.normal1,
        .normal2 = s.normal2,
        .skill1 = s.skill1,
        .skill2 = s.skill2,
        .position = Position::CreateBy(s.position),
        .maxHP = Domain::Fighter::HP(s.maxHp != 0.0F ? s.maxHp : s.hp),
        .power = Fighter::Power(s.power),
        .specialSkillId = Card::SpecialSkillId(1),
        .specialSkillScope = s.specialScope,
        .specialSkillPower = Card::SpecialSkillPower(s.specialEffectValue),
        .enemyCharacterType = EnemyCharacterType::Main,
        .attribute = Card::Attribute::Strike,
        .buff = StatusEffect::Buff::Default(),
        .attackRandomMap = s.weights,
    });
}

// Setups for slots 0, 1, 2 and 3, 4, 5; a setup's position is set from its place.
inline std::shared_ptr<const IPlayerTeam> MakePlayerTeam(std::vector<FighterSetup> setups) {
    // The list was taken by value, so the caller's setups keep their positions. Setups without an
    // id thus become fighters 100, 101 and 102. Fewer than three setups make at() throw
    // std::out_of_range below; further ones are ignored.
    for (std::size_t i = 0; i < setups.size(); ++i) {
        setups[i].position = static_cast<std::int32_t>(i);
    }
    return PlayerTeamFactory::Create(Domain::Team::TeamNumber(1), MakePlayer(setups.at(0)),
                                     MakePlayer(setups.at(1)), MakePlayer(setups.at(2)));
}

inline std::shared_ptr<const IEnemyTeam> MakeEnemyTeam(std::vector<FighterSetup> setups) {
    for (std::size_t i = 0; i < setups.size(); ++i) {
        // Enemy slots follow the three player slots, which gives the ids 103, 104 and 105 by
        // default. One setup can therefore serve both teams without the ids clashing.
        setups[i].position = static_cast<std::int32_t>(i + 3);
    }
    return EnemyTeamFactory::Create(MakeEnemy(setups.at(0)), MakeEnemy(setups.at(1)),
                                    MakeEnemy(setups.at(2)));
}

}  // namespace VRDA::Domain::Fight::Testing
