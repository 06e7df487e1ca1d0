/*
 * Checks what one fighter and one team of three do in a fight: attacks and their damage, the
 * gauge, copying and buffs, and the choice of skill and target. Fighters are handled through
 * shared pointers to const, so an attack, a hit or a buff hands back new copies, and several tests
 * look at both the copy and the untouched original. Tests of random choices put a ScriptedRandom
 * in force through ScopedRandomSourceOverride before the call. Its list fixes the draws, while
 * Asked() and Remaining() show which ranges were requested and whether the list was used up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "domain/fight/FighterExt.h"
#include "domain/fight/fighter/DamageExt.h"
#include "domain/fighter/HPExt.h"
#include "platform/core/Exceptions.h"
#include "tests/domain/fight/FightFixtures.h"

namespace VRDA::Domain::Fight {
namespace {

using Algorithm::Ramdom::ScopedRandomSourceOverride;
using Algorithm::Ramdom::ScriptedRandom;
using Algorithm::Ramdom::Weighted;
using Domain::Fighter::HP;
using Fighter::Damage;
using Testing::FighterSetup;
using Testing::MakeEnemy;
using Testing::MakePlayer;
using Testing::Normal;
using Testing::SkillEffectArea;
using Testing::SkillOf;

// The worked example: attack 1000 at rate 100 against defence rate -200 is 880 before skill factors.
FighterSetup AttackerSetup(std::int32_t power = 0) {
    // Rates count in thousandths: 1000 * 1.1 * 0.8 = 880, where 0.8 comes from the opponent's
    // -200.
    FighterSetup setup;
    setup.position = 0;
    setup.attack = 1000;
    setup.attackRate = 100;
    // The gauge the attacker starts with; a full gauge is 100.
    setup.power = power;
    setup.specialEffectValue = 1500;
    // The four supplies 10, 7, 20 and 30 all differ, so a gauge test can tell which attack has
    // paid in.
    setup.normal1 = Normal(SkillEffectArea::Single, 10);
    setup.normal2 = Normal(SkillEffectArea::Entire, 7);
    setup.skill1 = SkillOf(SkillEffectArea::Single, 20);
    setup.skill2 = SkillOf(SkillEffectArea::Entire, 30);
    return setup;
}

// The maximum is fixed at 10000, so hp alone sets the ratio that the weakest-opponent choice
// compares: 5000 gives 0.5.
std::shared_ptr<const IEnemyFighter> Opponent(std::int32_t position, float hp) {
    FighterSetup setup;
    setup.position = position;
    setup.hp = hp;
    setup.maxHp = 10000.0F;
    setup.defenseRate = -200;
    return MakeEnemy(setup);
}

TEST(FightFighterTest, AttacksDealTheDamageOfTheWorkedExample) {
    const auto attacker = MakePlayer(AttackerSetup());
    const std::vector<std::shared_ptr<const IEnemyFighter>> opponents{Opponent(3, 5000.0F),
                                                                      Opponent(5, 500.0F)};

    // The result pairs the attacker's copy (first) with one entry per opponent (second), in the
    // order given; an entry holds the struck copy and the damage. Normal1 has a single area, yet
    // both opponents are hit: the attack strikes the whole list it receives, so narrowing it to
    // one target is up to the caller.
    const auto normal = attacker->NormalAttackTo(opponents, SkillNumber::Normal1);
    ASSERT_EQ(normal.second.size(), 2U);
    EXPECT_EQ(normal.second[0].second.Value(), 880.0F);
    EXPECT_EQ(normal.second[0].first->HP(), HP(4120.0F));
    EXPECT_EQ(normal.second[0].first->Position(), Position::EnemyLeader);
    // HP 500 hit for 880: 0, not below.
    EXPECT_EQ(normal.second[1].first->Position(), Position::EnemyThird);
    EXPECT_EQ(normal.second[1].first->HP(), HP(0.0F));
    EXPECT_TRUE(FighterExt::IsKnockedOut(*normal.second[1].first));

    // The might scales the 880: the single one doubles it to 1760, the entire one halves it to 440
    // for each opponent.
    const auto single =
        attacker->SkillAttackTo(opponents, Fighter::AttackMight::SingleSkillMight(), SkillNumber::Skill1);
    EXPECT_EQ(single.second[0].second.Value(), 1760.0F);
    const auto entire =
        attacker->SkillAttackTo(opponents, Fighter::AttackMight::EntireSkillMight(), SkillNumber::Skill2);
    EXPECT_EQ(entire.second[0].second.Value(), 440.0F);
    EXPECT_EQ(entire.second[1].second.Value(), 440.0F);
    // The special skill takes no might and scales by its effect value in thousandths: 880 * 1.5 =
    // 1320.
    const auto special = attacker->SpecialSkillAttackTo(opponents);
    EXPECT_EQ(special.second[0].second.Value(), 1320.0F);

    // The attacker's own copy keeps its hit points; the fighter itself is unchanged.
    EXPECT_EQ(normal.first->HP(), attacker->HP());
    EXPECT_EQ(opponents[1]->HP(), HP(500.0F));
}

// The gauge grows by the supply of the attack used and stops at 100, so 95 + 10 gives 100 and 50 +
// 30 gives 80. The special skill empties it instead, from 100 to 0.
TEST(FightFighterTest, EachAttackMovesTheGaugeByItsOwnSupply) {
    const std::vector<std::shared_ptr<const IEnemyFighter>> opponents{Opponent(3, 5000.0F)};
    struct Case {
        std::int32_t power;
        SkillNumber::IType skill;
        std::int32_t after;
    };
    for (const Case& c : {Case{95, SkillNumber::Normal1, 100}, Case{0, SkillNumber::Normal1, 10},
                          Case{0, SkillNumber::Normal2, 7}, Case{0, SkillNumber::Skill1, 20},
                          Case{50, SkillNumber::Skill2, 80}, Case{100, SkillNumber::SpecialSkill1, 0}}) {
        const auto attacker = MakePlayer(AttackerSetup(c.power));
        std::shared_ptr<const IPlayerFighter> copy;
        switch (c.skill) {
            case SkillNumber::Normal1:
            case SkillNumber::Normal2:
                copy = attacker->NormalAttackTo(opponents, c.skill).first;
                break;
            case SkillNumber::Skill1:
            case SkillNumber::Skill2:
                // Skill2 also gets the single might here: the might scales damage and has no part
                // in the gauge, which still grows by 30.
                copy = attacker->SkillAttackTo(opponents, Fighter::AttackMight::SingleSkillMight(), c.skill)
                           .first;
                break;
            default:
                copy = attacker->SpecialSkillAttackTo(opponents).first;
        }
        EXPECT_EQ(copy->Power().Value(), c.after) << SkillNumber::Value(c.skill);
    }
}

// A null attack is stored without complaint and raises only when that very attack is used, so
// Normal1 keeps working beside the two missing ones.
TEST(FightFighterTest, AttackWithAMissingNormalAttackOrSkillFailsWhenUsed) {
    FighterSetup setup = AttackerSetup();
    setup.normal2 = nullptr;
    setup.skill1 = nullptr;
    const auto attacker = MakePlayer(setup);  // the factory accepts it
    const std::vector<std::shared_ptr<const IEnemyFighter>> opponents{Opponent(3, 100.0F)};
    EXPECT_NO_THROW(attacker->NormalAttackTo(opponents, SkillNumber::Normal1));
    EXPECT_THROW(attacker->NormalAttackTo(opponents, SkillNumber::Normal2), Platform::NullReferenceException);
    EXPECT_THROW(
        attacker->SkillAttackTo(opponents, Fighter::AttackMight::SingleSkillMight(), SkillNumber::Skill1),
        Platform::NullReferenceException);
}

TEST(FightFighterTest, BeDamagedTakesTheDamageRoundedUpAndNeverGoesBelowZero) {
    struct Case {
        float hp;
        float damage;
        float after;
    };
    for (const Case& c :
         {Case{10, 10.0F, 0}, Case{10, 10.5F, 0}, Case{10, 9.2F, 0}, Case{10, 8.9F, 1}, Case{5, 12.3F, 0},
          Case{13, 12.3F, 0}, Case{14, 12.3F, 1}, Case{10, 0.0F, 10}, Case{10, 0.01F, 9}}) {
        const auto hit = Opponent(3, c.hp)->BeDamaged(Damage(c.damage));
        EXPECT_EQ(hit->HP(), HP(c.after)) << c.hp << " - " << c.damage;
    }
    EXPECT_EQ(Fighter::IntValue(Damage(0.2F)), 1);
    EXPECT_EQ(Fighter::IntValue(Damage(3.0F)), 3);
    EXPECT_EQ(Fighter::IntValue(Damage(12.3F)), 13);
    // 3.0e9 is above the largest 32-bit signed integer, 2147483647, so the conversion raises
    // instead of wrapping round.
    EXPECT_THROW(Fighter::IntValue(Damage(3.0e9F)), Platform::OverflowException);
}

// Copy takes exactly the five values that change; the rest must come over from the source fighter,
// which itself keeps its gauge of 30.
TEST(FightFighterTest, CopyReplacesOnlyTheGivenValues) {
    const auto fighter = MakePlayer(AttackerSetup(30));
    const auto copy = fighter->Copy(Domain::Fighter::Attack(5), Domain::Fighter::Agility(6), HP(7.0F),
                                    Fighter::Power(8), Fighter::Yell(130));
    EXPECT_EQ(copy->Attack().Value(), 5);
    EXPECT_EQ(copy->Agility().Value(), 6);
    EXPECT_EQ(copy->HP(), HP(7.0F));
    EXPECT_EQ(copy->Power().Value(), 8);
    EXPECT_EQ(copy->Yell().Value(), 130);  // stored as given
    EXPECT_EQ(copy->MaxHp(), fighter->MaxHp());
    EXPECT_EQ(copy->AttackRate(), fighter->AttackRate());
    EXPECT_EQ(copy->CardId(), fighter->CardId());
    EXPECT_EQ(copy->MaxRank().Value(), 0);
    EXPECT_EQ(fighter->Power().Value(), 30);
}

TEST(FightFighterTest, BeAppliedBuffAppliesHpAndAgilityAndReplacesTheRates) {
    FighterSetup setup;
    setup.position = 4;
    setup.hp = 1000.0F;
    setup.agility = 55;
    setup.attackRate = 40;
    setup.defenseRate = 40;
    setup.power = 12;
    const auto fighter = MakeEnemy(setup);
    // The arguments are, in order, the attack rate, the defence rate, the agility change and the
    // hit point change. The two rates replace the fighter's 40 and 40 instead of adding to them,
    // so the attack rate becomes 100 and not 140.
    const StatusEffect::Buff buff(100, -50, -100, 150, ResourceCode("icon"));
    const auto result = fighter->BeAppliedBuff(buff);
    ASSERT_TRUE(result.IsSuccess());
    const auto& buffed = result.AsSuccess()->Result();
    // The maximum stays at 1000, so a buff may lift the hit points above it; they are not capped.
    EXPECT_EQ(buffed->HP(), HP(1150.0F));
    // -100 thousandths of 55 is -5.5, and the whole agility that results is 50.
    EXPECT_EQ(buffed->Agility().Value(), 50);
    EXPECT_EQ(buffed->AttackRate().Value(), 100);
    EXPECT_EQ(buffed->DefenseRate().Value(), -50);
    EXPECT_EQ(buffed->Buff(), buff);
    EXPECT_EQ(buffed->MaxHp(), HP(1000.0F));
    EXPECT_EQ(buffed->Attack(), fighter->Attack());
    EXPECT_EQ(buffed->Power().Value(), 12);
    EXPECT_EQ(fighter->AttackRate().Value(), 40);
}

// Two fighters of one side are equal when their ids match, whatever their hit points or position.
// A player and an enemy with the same id are unequal, and this is checked from both sides because
// each side has its own operator call.
TEST(FightFighterTest, EqualityIsByIdWithinOneSide) {
    FighterSetup setup;
    // Set by hand, because an id of 0 would be derived from the position and change with it.
    setup.id = 7;
    setup.position = 1;
    const auto player = MakePlayer(setup);
    setup.hp = 1.0F;
    setup.position = 2;
    EXPECT_TRUE(*player == *MakePlayer(setup));
    setup.id = 8;
    EXPECT_FALSE(*player == *MakePlayer(setup));
    setup.id = 7;
    setup.position = 3;
    EXPECT_FALSE(*player == *MakeEnemy(setup));
    EXPECT_FALSE(*MakeEnemy(setup) == *player);
}

TEST(FightFighterTest, SelectSkillForcesTheSpecialAtAFullGauge) {
    // With a gauge of 100 the special skill is returned before the weights are looked at: neither
    // the empty weights nor the empty script gets in the way.
    FighterSetup setup = AttackerSetup(100);
    setup.weights = {};
    ScriptedRandom random({});  // no draw allowed
    ScopedRandomSourceOverride scope(random);
    EXPECT_EQ(MakePlayer(setup)->SelectSkill(), SkillNumber::SpecialSkill1);
}

TEST(FightFighterTest, SelectSkillIsAWeightedPickBelowAFullGauge) {
    FighterSetup setup = AttackerSetup(99);
    // The running sums are 60, 60, 90 and 100, and a draw picks the first entry whose sum reaches
    // it. Draws 1 to 60 give Normal1, 61 to 90 Skill1 and 91 to 100 Skill2; the zero weight of
    // Normal2 leaves it no draw at all. The script below tests both edges of these ranges.
    setup.weights = {Weighted(60, SkillNumber::Normal1), Weighted(0, SkillNumber::Normal2),
                     Weighted(30, SkillNumber::Skill1), Weighted(10, SkillNumber::Skill2)};
    const auto fighter = MakePlayer(setup);
    ScriptedRandom random({60, 61, 90, 91, 100});
    ScopedRandomSourceOverride scope(random);
    EXPECT_EQ(fighter->SelectSkill(), SkillNumber::Normal1);
    EXPECT_EQ(fighter->SelectSkill(), SkillNumber::Skill1);
    EXPECT_EQ(fighter->SelectSkill(), SkillNumber::Skill1);
    EXPECT_EQ(fighter->SelectSkill(), SkillNumber::Skill2);
    EXPECT_EQ(fighter->SelectSkill(), SkillNumber::Skill2);
    // The upper bound of a requested range is exclusive, so (1, 101) means 1 to 100, the sum of
    // the weights.
    EXPECT_EQ(random.Asked().front(), std::make_pair(1, 101));
}

// When the weights sum to 0 the result is the value 0, which stands for no skill, and no exception
// is raised. One draw is consumed even so, hence the single scripted number.
TEST(FightFighterTest, SelectSkillFromNoWeightsIsNoSkill) {
    FighterSetup setup = AttackerSetup(0);
    setup.weights = {Weighted(0, SkillNumber::Normal1)};
    ScriptedRandom random({1});
    ScopedRandomSourceOverride scope(random);
    EXPECT_EQ(SkillNumber::Value(MakePlayer(setup)->SelectSkill()), 0);
    EXPECT_EQ(random.Remaining(), 0U);
}

TEST(FightFighterTest, SelectTargetAnyOpponentIsUniform) {
    const auto attacker = MakePlayer(AttackerSetup());
    const std::vector<std::shared_ptr<const IEnemyFighter>> opponents{
        Opponent(3, 10.0F), Opponent(4, 9000.0F), Opponent(5, 5000.0F)};
    // Mode draw 1..3 is any opponent (weight 3 of 10), then one draw among the three.
    ScriptedRandom random({3, 2});
    ScopedRandomSourceOverride scope(random);
    EXPECT_EQ(attacker->SelectTarget(opponents), opponents[1]);
    EXPECT_EQ(random.Asked(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 11}, {1, 4}}));
}

TEST(FightFighterTest, SelectTargetWeakestOpponentDrawsAmongExactTies) {
    // Near 5000 neighbouring floats lie about 0.0005 apart, so 5000.001F is a different number
    // from 5000.0F and its ratio stays above 0.5. Candidates must tie exactly; there is no
    // tolerance.
    const auto attacker = MakePlayer(AttackerSetup());
    // Ratios 0.5, 0.5000001 (just above), 0.5.
    const std::vector<std::shared_ptr<const IEnemyFighter>> opponents{
        Opponent(3, 5000.0F), Opponent(4, 5000.001F), Opponent(5, 5000.0F)};
    // Two calls of two draws each. Mode 4 and mode 10 are the ends of the weakest-opponent range;
    // the second draw then counts among the tied candidates only, so 2 means opponents[2] and not
    // opponents[1].
    ScriptedRandom random({4, 2, 10, 1});
    ScopedRandomSourceOverride scope(random);
    EXPECT_EQ(attacker->SelectTarget(opponents), opponents[2]);
    EXPECT_EQ(attacker->SelectTarget(opponents), opponents[0]);
    EXPECT_EQ(random.Asked()[1], std::make_pair(1, 3));  // two candidates
}

TEST(FightFighterTest, SelectTargetWeakestRefusesMaxHpZeroButAnyOpponentDoesNot) {
    const auto attacker = MakePlayer(AttackerSetup());
    FighterSetup broken;
    broken.position = 3;
    broken.hp = 10.0F;
    broken.maxHp = 0.0F;
    // Built through the factory directly, because MakeEnemy replaces a maximum of 0 by hp and so
    // can't produce this fighter.
    const auto zero = EnemyFighterFactory::Create({
        .id = Domain::Fighter::FighterId(1),
        .name = Domain::Fighter::Name("e"),
        .fullName = Domain::Fighter::Name("e"),
        .rank = Domain::Fighter::Rank(1),
        .hp = HP(10.0F),
        .attack = Domain::Fighter::Attack(1),
        .agility = Domain::Fighter::Agility(1),
        .attackRate = StatusEffect::AttackRate(0),
        .defenseRate = StatusEffect::DefenseRate(0),
        .normal1 = nullptr,
        .normal2 = nullptr,
        .skill1 = nullptr,
        .skill2 = nullptr,
        .position = Position::EnemyLeader,
        .maxHP = HP(0.0F),
        .power = Fighter::Power(0),
        .specialSkillId = Card::SpecialSkillId(1),
        .specialSkillScope = Card::SpecialSkillScope::Single,
        .specialSkillPower = Card::SpecialSkillPower(0),
        .enemyCharacterType = EnemyCharacterType::Mob,
        .attribute = Card::Attribute::None,
        .buff = StatusEffect::Buff::Default(),
        .attackRandomMap = {},
    });
    const std::vector<std::shared_ptr<const IEnemyFighter>> opponents{zero};
    // The first call uses 1 and 1: any opponent, then the only one there is. The second uses 4,
    // the weakest mode, and raises while working out 10 / 0, before it draws a candidate.
    ScriptedRandom random({1, 1, 4});
    ScopedRandomSourceOverride scope(random);
    EXPECT_EQ(attacker->SelectTarget(opponents), zero);
    EXPECT_THROW(attacker->SelectTarget(opponents), Platform::Exception);
}

// Team sums include the knocked-out fighters: 100 + 200 + 300 = 600 for the maximum and 0 + 30 + 0
// for the hit points. AliveFighters leaves out those at 0.
TEST(FightTeamTest, SumsAndAliveFightersInTeamOrder) {
    FighterSetup a;
    a.hp = 0.0F;
    a.maxHp = 100.0F;
    FighterSetup b;
    b.hp = 30.0F;
    b.maxHp = 200.0F;
    FighterSetup c;
    c.hp = 0.0F;
    c.maxHp = 300.0F;
    const auto team = Testing::MakePlayerTeam({a, b, c});
    EXPECT_EQ(team->MaxHP().Value(), 600.0F);
    EXPECT_EQ(team->HP().Value(), 30.0F);
    ASSERT_EQ(team->AliveFighters().size(), 1U);
    EXPECT_EQ(team->AliveFighters()[0], team->Second());
    EXPECT_EQ(team->Fighters(), (std::vector{team->Leader(), team->Second(), team->Third()}));
    EXPECT_EQ(team->TeamNumber(), Domain::Team::TeamNumber(1));

    // The team built above holds fighters made from copies of the setups, so changing b here
    // affects just the new team.
    b.hp = 0.0F;
    const auto knockedOut = Testing::MakeEnemyTeam({a, b, c});
    EXPECT_TRUE(knockedOut->AliveFighters().empty());
    EXPECT_EQ(knockedOut->HP().Value(), 0.0F);
}

// Both problems pass the factories and surface when a sum is read: a float sum beyond the largest
// finite value raises instead of giving infinity, and so does a null fighter.
TEST(FightTeamTest, SumPastTheLargestFloatAndMissingFightersRaise) {
    FighterSetup huge;
    huge.hp = std::numeric_limits<float>::max();
    const auto team = Testing::MakeEnemyTeam({huge, huge, huge});
    EXPECT_THROW(team->HP(), Platform::Exception);
    const auto incomplete = EnemyTeamFactory::Create(MakeEnemy(huge), nullptr, nullptr);  // accepted
    EXPECT_THROW(incomplete->MaxHP(), Platform::NullReferenceException);
}

// The maps list ordinary attacks only; a special skill is reached through a full gauge and not
// through these lists.
TEST(SkillNumberTest, SkillMapsOfTheEnemyKinds) {
    EXPECT_EQ(SkillNumber::MainCharacterSkillMap(), (std::vector{SkillNumber::Normal1, SkillNumber::Normal2,
                                                                 SkillNumber::Skill1, SkillNumber::Skill2}));
    EXPECT_EQ(SkillNumber::SubCharacterSkillMap().size(), 4U);
    EXPECT_EQ(SkillNumber::MobCharacterSkillMap(), (std::vector{SkillNumber::Normal1}));
    EXPECT_EQ(SkillNumber::Value(SkillNumber::SpecialSkill3), SkillNumber::SPECIAL_SKILL3);
}

}  // namespace
}  // namespace VRDA::Domain::Fight
