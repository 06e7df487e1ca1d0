/*
 * Runs whole fights through FightSimulation::GetAttackResults and checks the list of actions it
 * returns. Two sources of chance steer a fight: the random source decides skills and targets, and
 * the tie-break source orders fighters equal in agility and rank. Tests that need an exact course
 * replace one of them through a scoped override, and the others check properties that hold however
 * the chance falls. Two kinds of bad ending are kept apart: a fight that can't be decided returns
 * a failure result, whereas broken starting data raises an exception out of the call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "domain/fight/FightSimulation.h"
#include "domain/fight/TieBreakSource.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Exceptions.h"
#include "tests/domain/fight/FightFixtures.h"

namespace VRDA::Domain::Fight {
namespace {

using Algorithm::Ramdom::ScopedRandomSourceOverride;
using Algorithm::Ramdom::ScriptedRandom;
using Algorithm::Ramdom::Weighted;
using Testing::FighterSetup;
using Testing::MakeEnemyTeam;
using Testing::MakePlayerTeam;
using Testing::Normal;
using Testing::SkillEffectArea;
using Testing::SkillOf;
using P = Position::IType;

// Reports a failure result without stopping the test, as the fatal ASSERT macros need a function
// returning void. The caller then gets an empty list, so a test that indexes into the result must
// check its size first. Exceptions pass straight through.
std::vector<AttackResult> Play(const IPlayerTeam& players, const IEnemyTeam& enemies) {
    const auto result = FightSimulation::GetAttackResults(players, enemies);
    if (!result.IsSuccess()) {
        ADD_FAILURE() << "the fight failed";
        return {};
    }
    return result.AsSuccess()->Result();
}

// The maximum is left unset and so equals hp, which means a ratio of 1 for the weakest-opponent
// choice.
FighterSetup NewFighter(float hp, std::int32_t attack, std::int32_t agility, std::int32_t rank = 1) {
    FighterSetup setup;
    setup.hp = hp;
    setup.attack = attack;
    setup.agility = agility;
    setup.rank = rank;
    return setup;
}

// A fight small enough to follow by hand. P0 (attack 1000 at rate 100) deals 880 to every enemy
// (defence rate -200); P1 and P2 deal 8 and 12 to all enemies; every enemy deals 50 to one player.
struct GoldenFight {
    std::shared_ptr<const IPlayerTeam> players;
    std::shared_ptr<const IEnemyTeam> enemies;

    // The six agilities are all different (50, 20, 10, 40, 5, 1), so the tie-break keys, which are
    // not replaced in the golden tests, can't change the course.
    GoldenFight() {
        FighterSetup p0 = NewFighter(2000.0F, 1000, 50, 10);
        p0.attackRate = 100;
        // 95 plus the supply of 10 fills the gauge in round 1, so the special skill is due in
        // round 2.
        p0.power = 95;
        p0.normal1 = Normal(SkillEffectArea::Single, 10);
        p0.skill1 = SkillOf(SkillEffectArea::Single, 20);
        p0.specialScope = Card::SpecialSkillScope::Entire;
        p0.specialEffectValue = 1500;
        // A draw of 1 to 60 picks Normal1 and one of 61 to 90 picks Skill1; the script uses 10 and
        // 70.
        p0.weights = {Weighted(60, SkillNumber::Normal1), Weighted(0, SkillNumber::Normal2),
                      Weighted(30, SkillNumber::Skill1), Weighted(10, SkillNumber::Skill2)};
        FighterSetup p1 = NewFighter(100.0F, 10, 20, 5);
        p1.normal1 = Normal(SkillEffectArea::Entire, 10);
        FighterSetup p2 = NewFighter(100.0F, 15, 10, 5);
        p2.normal1 = Normal(SkillEffectArea::Entire, 10);
        players = MakePlayerTeam({p0, p1, p2});

        FighterSetup e3 = NewFighter(500.0F, 50, 40, 3);
        FighterSetup e4 = NewFighter(900.0F, 50, 5, 3);
        // 900 of 1000 gives 0.9 against 1.0 for the other two, so E4 alone is the weakest. Its hit
        // points run out exactly: 900 - 880 - 8 - 12 = 0.
        e4.maxHp = 1000.0F;
        FighterSetup e5 = NewFighter(2000.0F, 50, 1, 3);
        // The list holds pointers because a braced list of the setups themselves would hold const
        // copies, and the changes would never reach e3, e4 and e5.
        for (FighterSetup* enemy : {&e3, &e4, &e5}) {
            enemy->defenseRate = -200;
            enemy->normal1 = Normal(SkillEffectArea::Single, 25);
        }
        enemies = MakeEnemyTeam({e3, e4, e5});
    }

    // The order of the numbers is the order in which the fight asks for them. A turn draws its
    // skill first; only a single-target attack goes on to draw the mode and then the candidate,
    // even if just one is left. A full gauge skips the skill draw, and a fallen fighter draws
    // nothing. Any change in the number of draws shifts every later entry.
    static std::vector<std::int32_t> Draws() {
        return {
            10, 8, 1,  // P0: Normal1; weakest opponent; E4 (ratio 0.9) is the only candidate
            1,  2, 2,  // E3: Normal1; any opponent; the second alive player
            1,         // P1: Normal1 on all
            1,         // P2: Normal1 on all
            1,  1, 3,  // E5: Normal1; any opponent; the third
            1,         // round 2. P0 has a full gauge: no draw. P1
            1,         // P2
            1,  1, 1,  // E5: Normal1; any; the first
            70, 1, 1,  // round 3. P0: Skill1; any; E5, the only one left
        };
    }
};

TEST(FightSimulationTest, GoldenFightWithScriptedDraws) {
    GoldenFight fight;
    ScriptedRandom random(GoldenFight::Draws());
    // Declared after the script, so that it is destroyed first and the override ends while the
    // script still exists.
    ScopedRandomSourceOverride scope(random);

    const std::vector<AttackResult> results = Play(*fight.players, *fight.enemies);

    // sp is the real change of the gauge and not the attack's supply: P0's first attack supplies
    // 10 but is recorded as 5, since the gauge stops at 100. The special skill is recorded as
    // -100.
    const auto record = [](std::int32_t id, P position, std::int32_t sp, SkillNumber::IType skill,
                           std::vector<DamageInfo> damages, bool isSingle, bool isLast = false) {
        return AttackResult(Attacker(Domain::Fighter::FighterId(id), position, sp), skill, std::move(damages),
                            isSingle, isLast);
    };
    // Damages are recorded in full even when they exceed what is left. E5 goes 2000 - 8 - 12 =
    // 1980, then 1980 - 1320 = 660, then 660 - 8 - 12 = 640, and the last hit still reads 1760.
    const std::vector<AttackResult> expected{
        // Round 1, by agility: P0 50, E3 40, P1 20, P2 10, (E4 5, knocked out by P2), E5 1.
        record(100, P::PlayerLeader, 5, SkillNumber::Normal1, {{P::EnemySecond, 880, false}},
               true),  // gauge 95 -> 100
        record(103, P::EnemyLeader, 25, SkillNumber::Normal1, {{P::PlayerSecond, 50, false}}, true),
        record(101, P::PlayerSecond, 10, SkillNumber::Normal1,
               {{P::EnemyLeader, 8, false}, {P::EnemySecond, 8, false}, {P::EnemyThird, 8, false}}, false),
        record(102, P::PlayerThird, 10, SkillNumber::Normal1,
               {{P::EnemyLeader, 12, false}, {P::EnemySecond, 12, true}, {P::EnemyThird, 12, false}}, false),
        record(105, P::EnemyThird, 25, SkillNumber::Normal1, {{P::PlayerThird, 50, false}}, true),
        // Round 2: the full gauge forces the special, 880 * 1.5 on both alive enemies (overkill on E3).
        record(100, P::PlayerLeader, -100, SkillNumber::SpecialSkill1,
               {{P::EnemyLeader, 1320, true}, {P::EnemyThird, 1320, false}}, false),
        record(101, P::PlayerSecond, 10, SkillNumber::Normal1, {{P::EnemyThird, 8, false}}, false),
        record(102, P::PlayerThird, 10, SkillNumber::Normal1, {{P::EnemyThird, 12, false}}, false),
        record(105, P::EnemyThird, 25, SkillNumber::Normal1, {{P::PlayerLeader, 50, false}}, true),
        // Round 3: a single-target skill, 880 * 2 on E5's last 640.
        record(100, P::PlayerLeader, 20, SkillNumber::Skill1, {{P::EnemyThird, 1760, true}}, true, true),
    };
    EXPECT_EQ(results, expected);
    // Comparing record by record names the first one that differs; the double bound keeps the loop
    // inside both lists if their lengths differ.
    for (std::size_t i = 0; i < results.size() && i < expected.size(); ++i) {
        EXPECT_EQ(results[i], expected[i]) << "record " << i;
    }
    // Nothing left over means that the fight made as many draws as the script foresees.
    EXPECT_EQ(random.Remaining(), 0U);
    EXPECT_EQ(random.Asked()[0], std::make_pair(1, 101));  // P0's skill weights sum to 100
    EXPECT_EQ(random.Asked()[1], std::make_pair(1, 11));   // mode: 3 + 7
}

TEST(FightSimulationTest, TheTeamsAreLeftAsTheyWereAndAReplayStartsAgain) {
    GoldenFight fight;
    // The script doesn't start over by itself, so the second fight needs its own copy of the draws
    // right behind the first.
    std::vector<std::int32_t> twice = GoldenFight::Draws();
    const std::vector<std::int32_t> again = GoldenFight::Draws();
    twice.insert(twice.end(), again.begin(), again.end());
    ScriptedRandom random(twice);
    ScopedRandomSourceOverride scope(random);

    const auto first = Play(*fight.players, *fight.enemies);
    // P0 lost 50 hit points and used up its gauge during the fight, and E4 fell; the teams passed
    // in must show none of it. The second fight can equal the first only if it starts from these
    // values again.
    EXPECT_EQ(fight.players->Leader()->HP(), Domain::Fighter::HP(2000.0F));
    EXPECT_EQ(fight.players->Leader()->Power().Value(), 95);
    EXPECT_EQ(fight.enemies->Second()->HP(), Domain::Fighter::HP(900.0F));
    EXPECT_EQ(Play(*fight.players, *fight.enemies), first);
}

TEST(FightSimulationTest, AFightAlreadyDecidedHasNoActions) {
    // The empty script shows that the fight is recognised as decided before anybody chooses a
    // skill.
    ScriptedRandom random({});
    ScopedRandomSourceOverride scope(random);
    const auto players = MakePlayerTeam({NewFighter(10, 1, 1), NewFighter(10, 1, 1), NewFighter(10, 1, 1)});
    const auto beaten = MakeEnemyTeam({NewFighter(0, 1, 1), NewFighter(0, 1, 1), NewFighter(0, 1, 1)});
    // Play also reports a failure result, so the empty list here belongs to a fight that
    // succeeded.
    EXPECT_TRUE(Play(*players, *beaten).empty());
}

// Answers its keys in turn, from the start again once through.
class CyclingTieBreaks final : public TieBreakSource {
public:
    explicit CyclingTieBreaks(std::vector<std::uint64_t> keys) : m_keys(std::move(keys)) {}
    std::uint64_t NextKey() override { return m_keys[m_next++ % m_keys.size()]; }

private:
    std::vector<std::uint64_t> m_keys;
    std::size_t m_next = 0;
};

// Everybody hits everybody for 1, so that nobody falls for many rounds and every round has all
// six turns.
TEST(FightSimulationTest, RoundOrderIsAgilityThenRankThenTheLowerTieBreakKey) {
    std::vector<FighterSetup> setups;
    for (int i = 0; i < 6; ++i) {
        FighterSetup setup = NewFighter(100.0F, 1, 10);
        // A supply of 0 keeps the gauges empty, so no special skill breaks the pattern. With an
        // entire area and one possible skill, the random source has no influence on the fight
        // either.
        setup.normal1 = Normal(SkillEffectArea::Entire, 0);
        setups.push_back(setup);
    }
    setups[2].rank = 5;      // P2 wins the agility tie by rank
    setups[5].agility = 99;  // E5 is fastest of all
    const auto players = MakePlayerTeam({setups[0], setups[1], setups[2]});
    const auto enemies = MakeEnemyTeam({setups[3], setups[4], setups[5]});
    // One key per fighter and round, drawn players first, in slot order. The keys of P2 and E5
    // go against their place: agility and rank come first.
    CyclingTieBreaks keys({/* round 1 */ 40, 20, 0, 30, 10, 50,
                           /* round 2 */ 10, 30, 0, 20, 40, 50});
    ScopedTieBreakSourceOverride scope(keys);

    const auto results = Play(*players, *enemies);
    constexpr std::size_t kRounds = 30;  // each fighter loses 3 per round: nobody falls before round 34
    // Must be fatal: the loop below indexes up to 6 * kRounds - 1.
    ASSERT_GE(results.size(), 6 * kRounds);
    // E5 leads by agility and P2 follows by rank. The other four tie and go by key: E4 10, P1 20,
    // E3 30, P0 40.
    const std::vector<P> odd{P::EnemyThird,   P::PlayerThird, P::EnemySecond,
                             P::PlayerSecond, P::EnemyLeader, P::PlayerLeader};
    // In even rounds the tied four hold P0 10, E3 20, P1 30 and E4 40.
    const std::vector<P> even{P::EnemyThird,  P::PlayerThird,  P::PlayerLeader,
                              P::EnemyLeader, P::PlayerSecond, P::EnemySecond};
    for (std::size_t round = 0; round < kRounds; ++round) {
        std::vector<P> order;
        for (std::size_t turn = 0; turn < 6; ++turn) {
            order.push_back(results[6 * round + turn].Attacker().Position());
        }
        // round counts from 0, so an even index is an odd-numbered round.
        EXPECT_EQ(order, round % 2 == 0 ? odd : even) << "round " << round + 1;
    }
}

TEST(FightSimulationTest, TheThreadsTieBreakKeysDoNotRepeat) {
    TieBreakSource& generator = TieBreakSource::Instance();
    std::set<std::uint64_t> keys;
    for (int i = 0; i < 1000; ++i) {
        keys.insert(generator.NextKey());
    }
    // A set drops duplicates, so one repeated key would make it smaller than 1000.
    EXPECT_EQ(keys.size(), 1000U);
}

// The fights use the normal random source, and their course differs from run to run; what is
// checked has to hold for every course. Equal weights bring all four ordinary attacks into play.
TEST(FightSimulationTest, OnlyTheDecidingActionIsTheLastAttack) {
    for (int fight = 0; fight < 20; ++fight) {
        FighterSetup setup = NewFighter(300.0F, 40, 10);
        setup.weights = {Weighted(1, SkillNumber::Normal1), Weighted(1, SkillNumber::Normal2),
                         Weighted(1, SkillNumber::Skill1), Weighted(1, SkillNumber::Skill2)};
        const auto results =
            Play(*MakePlayerTeam({setup, setup, setup}), *MakeEnemyTeam({setup, setup, setup}));
        ASSERT_FALSE(results.empty());
        // Written as i + 1 < size() because size() - 1 would wrap round on an empty list.
        for (std::size_t i = 0; i + 1 < results.size(); ++i) {
            EXPECT_FALSE(results[i].IsLastAttack());
        }
        EXPECT_TRUE(results.back().IsLastAttack());
        // The fight ends when the last opponent falls, and an attack on several records them in
        // one list, so its final entry must be a knockout.
        EXPECT_TRUE(results.back().Damages().back().IsDead());
    }
}

TEST(FightSimulationTest, AFightInWhichNobodyCanLoseHitPointsEndsAsAFailure) {
    // Immune to damage, and hit points so large that a hit of 1 is lost in the float's rounding.
    FighterSetup immune = NewFighter(100.0F, 50, 10);
    // -1000 thousandths brings the damage factor to 0.
    immune.defenseRate = -1000;
    // Floats near 1.0e9 lie 64 apart, so 1.0e9F - 1 rounds back to 1.0e9F and the hit points never
    // change.
    FighterSetup huge = NewFighter(1.0e9F, 1, 10);
    for (const auto& [players, enemies] : {std::pair{immune, immune}, std::pair{huge, huge}}) {
        const auto result = FightSimulation::GetAttackResults(*MakePlayerTeam({players, players, players}),
                                                              *MakeEnemyTeam({enemies, enemies, enemies}));
        // The fight has to notice that it makes no progress; otherwise it would go on without
        // anybody falling. The result carries the exception inside it, and rethrowing is the way
        // to see its type.
        ASSERT_TRUE(result.IsFailure());
        EXPECT_EQ(result.AsFailure()->ErrorCode(), System::Handling::ErrorCode::E99999999);
        EXPECT_THROW(std::rethrow_exception(result.AsFailure()->Exception()),
                     Platform::InvalidOperationException);
    }
}

TEST(FightSimulationTest, ARoundWithoutDamageDoesNotEndAFightThatCanGoOn) {
    // Everybody starts with a full gauge and a special of power 0: the first round changes no hit
    // points. Then the normal attacks (50 on everybody) decide it.
    FighterSetup setup = NewFighter(100.0F, 50, 10);
    // The special skill brings the gauge down to 0 and the normal attack supplies 0, so from round
    // 2 on only Normal1 is used.
    setup.power = 100;
    setup.specialEffectValue = 0;
    setup.normal1 = Normal(SkillEffectArea::Entire, 0);
    const auto results = Play(*MakePlayerTeam({setup, setup, setup}), *MakeEnemyTeam({setup, setup, setup}));
    // Six records are round 1, one per fighter. More than six proves that the round without damage
    // did not stop the fight, and makes results[6] valid.
    ASSERT_GT(results.size(), 6U);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(results[i].SkillNumber(), SkillNumber::SpecialSkill1);
        for (const DamageInfo& damage : results[i].Damages()) {
            EXPECT_EQ(damage.Damage(), 0);
            EXPECT_FALSE(damage.IsDead());
        }
    }
    EXPECT_EQ(results[6].SkillNumber(), SkillNumber::Normal1);
    EXPECT_TRUE(results.back().IsLastAttack());
}

// Unlike a fight that can't be decided, each of these cases leaves the call as an exception and
// gives no failure result. The factories accept the broken teams, so the error comes from starting
// the fight.
TEST(FightSimulationTest, BrokenStartingDataRaises) {
    const FighterSetup fine = NewFighter(100.0F, 10, 10);
    const auto enemies = MakeEnemyTeam({fine, fine, fine});

    const auto incomplete = PlayerTeamFactory::Create(Domain::Team::TeamNumber(1), Testing::MakePlayer(fine),
                                                      nullptr, Testing::MakePlayer(fine));
    EXPECT_THROW(FightSimulation::GetAttackResults(*incomplete, *enemies), Platform::NullReferenceException);

    FighterSetup misplaced = fine;
    // The leader stands at position 2 while slot 0 is expected; the second fighter is placed
    // correctly at 1, so the wrong slot is the only thing amiss.
    misplaced.position = 2;
    const auto wrongSlot = PlayerTeamFactory::Create(Domain::Team::TeamNumber(1),
                                                     Testing::MakePlayer(misplaced), Testing::MakePlayer([&] {
                                                         FighterSetup s = fine;
                                                         s.position = 1;
                                                         return s;
                                                     }()),
                                                     Testing::MakePlayer(misplaced));
    EXPECT_THROW(FightSimulation::GetAttackResults(*wrongSlot, *enemies),
                 Platform::InvalidOperationException);

    FighterSetup noWeights = fine;
    // With an empty gauge and no weights a player's pick is no skill, which the fight refuses.
    // Agility and rank are equal, so an enemy may act first, but three hits of 10 can't fell a
    // player of 100 before its turn.
    noWeights.weights = {};
    EXPECT_THROW(
        FightSimulation::GetAttackResults(*MakePlayerTeam({noWeights, noWeights, noWeights}), *enemies),
        Platform::InvalidOperationException);

    // The first actor, a player, picks Normal1 (single) and the weakest-opponent mode, and divides
    // by MaxHp 0.
    const FighterSetup faster = NewFighter(100.0F, 10, 20);
    const auto players = MakePlayerTeam({faster, faster, faster});
    // The factory is called directly, as MakeEnemy would turn the maximum of 0 into 100.
    auto zeroMaxHp = EnemyFighterFactory::Create({
        .id = Domain::Fighter::FighterId(1),
        .name = Domain::Fighter::Name("e"),
        .fullName = Domain::Fighter::Name("e"),
        .rank = Domain::Fighter::Rank(1),
        .hp = Domain::Fighter::HP(100.0F),
        .attack = Domain::Fighter::Attack(1),
        .agility = Domain::Fighter::Agility(1),
        .attackRate = StatusEffect::AttackRate(0),
        .defenseRate = StatusEffect::DefenseRate(0),
        .normal1 = Normal(SkillEffectArea::Single, 0),
        .normal2 = nullptr,
        .skill1 = nullptr,
        .skill2 = nullptr,
        .position = Position::EnemyLeader,
        .maxHP = Domain::Fighter::HP(0.0F),
        .power = Fighter::Power(0),
        .specialSkillId = Card::SpecialSkillId(1),
        .specialSkillScope = Card::SpecialSkillScope::Single,
        .specialSkillPower = Card::SpecialSkillPower(0),
        .enemyCharacterType = EnemyCharacterType::Mob,
        .attribute = Card::Attribute::None,
        .buff = StatusEffect::Buff::Default(),
        .attackRandomMap = Testing::Only(SkillNumber::Normal1),
    });
    FighterSetup e4 = fine;
    // EnemyTeamFactory doesn't assign positions as MakeEnemyTeam does. Without 4 and 5 set by
    // hand, the check of the slots would raise first and the ratio would never be reached.
    e4.position = 4;
    FighterSetup e5 = fine;
    e5.position = 5;
    const auto withZero =
        EnemyTeamFactory::Create(std::move(zeroMaxHp), Testing::MakeEnemy(e4), Testing::MakeEnemy(e5));
    // 1 picks Normal1 and 10 is the top of the weakest-opponent range; a candidate draw would need
    // a third number.
    ScriptedRandom random({1, 10});
    ScopedRandomSourceOverride scope(random);
    EXPECT_THROW(FightSimulation::GetAttackResults(*players, *withZero), Platform::Exception);
    EXPECT_EQ(random.Remaining(), 0U);
    EXPECT_EQ(random.Asked().size(), 2U);  // it failed on the ratio, not on a further draw
}

// Each fighter loses 3 per round, so 1,000,000 hit points would last 333,334 rounds. At this size
// a loss of 1 still registers in a float, so hit points do fall in every round and it is the round
// limit that ends the fight.
TEST(FightSimulationSlow, AFightBeyondTheRoundLimitEndsAsAFailure) {
    FighterSetup setup = NewFighter(1.0e6F, 1, 10);
    setup.normal1 = Normal(SkillEffectArea::Entire, 0);
    const auto result = FightSimulation::GetAttackResults(*MakePlayerTeam({setup, setup, setup}),
                                                          *MakeEnemyTeam({setup, setup, setup}));
    EXPECT_TRUE(result.IsFailure());
}

}  // namespace
}  // namespace VRDA::Domain::Fight
