// The stand-alone damage calculator: its single-precision damage and buff arithmetic, its fighters'
// gauge and HP rules, the choices it draws, and whole fights of two small teams.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "devtools/battle/bat002/model/DamageCalculator.h"
#include "devtools/battle/bat002/model/PlayableFighter.h"
#include "devtools/battle/bat002/test/AttackDamagesFactory.h"
#include "devtools/battle/bat002/test/AttackResultFacotry.h"
#include "devtools/battle/bat002/test/AttackSelectors.h"
#include "devtools/battle/bat002/test/AttackSkill.h"
#include "devtools/battle/bat002/test/FighterBuff.h"
#include "devtools/battle/bat002/test/FighterTeam.h"
#include "domain/algorithm/ramdom/RandomSource.h"
#include "domain/fight/FightSimulation.h"
#include "platform/core/Log.h"

namespace VRDA::UI::Scene::Battle::BAT002::Testing {
namespace {

using Domain::Algorithm::Ramdom::ScopedRandomSourceOverride;
using Domain::Algorithm::Ramdom::ScriptedRandom;
using Domain::Fight::Position;
using Domain::Fight::SkillNumber;
using Model::DamageCalculator;
using Model::PlayableFighter;
using namespace Test;

// Builds a fighter with fixed filler for the values these tests don't vary. The helper takes
// attack before agility, but the constructor call passes agility first, so arguments can't be
// copied from one to the other by position. Agility defaults to 100 and the gauge to 0.
std::shared_ptr<PlayableFighter> MakeFighter(std::int32_t id, Position::IType position, std::int32_t hp,
                                             std::int32_t attack, std::int32_t agility = 100,
                                             std::int32_t gauge = 0) {
    return std::make_shared<PlayableFighter>(Domain::Fighter::FighterId(id), 10, hp, agility, attack, 3, 1,
                                             position, gauge);
}

// Attacks of a fighter whose every draw is one kind: all four weighted slots the same attack.
void Arm(PlayableFighter& fighter, std::shared_ptr<const IAttackSkill> attack,
         std::shared_ptr<const IAttackSkill> special = std::make_shared<AttackSpecialSkill1>(3, false)) {
    // One attack object is shared by the four weighted slots, so whichever slot a draw picks, the
    // outcome is the same. Scripts must still supply that draw, but its value is free.
    fighter.InitAttackSkills(attack, attack, attack, attack, std::move(special));
}

// Runs each formula on a fresh pair of fighters, then checks negative damage and the buffed stats
// on fighters of their own.
TEST(DamageCalculatorTest, DamageAndBuffArithmeticFollowSinglePrecisionRoundedUp) {
    struct Case {
        const char* what;
        std::shared_ptr<const IAttackSkill> attack;
        std::int32_t attackValue;
        float attackBuff;
        float defenceBuff;
        std::int32_t expected;
    };
    // Worked values: the doubled special is 50 x 3 x 2 = 300. With buffs, 120 x 1.15 x 0.7 = 96.6,
    // which is raised to 97. A defence buff of 1.5 leaves a factor of 1 - 1.5 = -0.5, so 100 turns
    // into -50, which heals.
    const std::vector<Case> cases{
        {"a normal attack deals the base", std::make_shared<AttackNormal1>(), 50, 0, 0, 50},
        {"a skill of power 2", std::make_shared<AttackSkill1>(2), 50, 0, 0, 100},
        {"a special skill of power 3, doubled", std::make_shared<AttackSpecialSkill1>(3, true), 50, 0, 0,
         300},
        {"96.6 rounds up to 97", std::make_shared<AttackNormal2>(), 120, 0.15F, 0.3F, 97},
        {"a defence buff above 1 heals", std::make_shared<AttackNormal1>(), 100, 0, 1.5F, -50},
        {"an empty attack deals the base", std::make_shared<AttackSkillEmpty>(), 70, 0, 0, 70},
    };
    // The fighters are made anew for each row, so a buff applied for one case can't leak into the
    // next.
    for (const Case& c : cases) {
        auto attacker = MakeFighter(101, Position::PlayerLeader, 100, c.attackValue);
        auto target = MakeFighter(1, Position::EnemyLeader, 100, 0);
        // After the position, the buff's numbers are attack, HP, agility, defence and gauge. The
        // attacker gets only the attack part and the target only the defence part, so each row
        // isolates the two factors the formula combines.
        attacker->ApplyBuff(FighterBuff(Position::PlayerLeader, c.attackBuff, 0, 0, 0, 0));
        target->ApplyBuff(FighterBuff(Position::EnemyLeader, 0, 0, 0, c.defenceBuff, 0));
        EXPECT_EQ(DamageCalculator().CalculateAttackDamage(*c.attack, *attacker, *target), c.expected)
            << c.what;
    }

    auto healed = MakeFighter(1, Position::EnemyLeader, 40, 0);
    // Negative damage is added to HP: 40 + 50 = 90. The result may exceed the HP the fighter was
    // built with, as no cap at the starting value applies here.
    healed->BeenHit(-50);
    EXPECT_EQ(healed->HP(), 90);

    // 1.08 in single precision lies just above 1.08: 100 becomes 109.
    auto fast = MakeFighter(101, Position::PlayerLeader, 1000, 10, 100);
    // The maximum HP is not set by the constructor. It stays 0 until the first ApplyBuff, so code
    // that divides by it or compares with it must run after the buff.
    EXPECT_EQ(fast->MaxHP(), 0) << "no buff yet";
    // The buff names another position than the fighter's own and is applied all the same:
    // ApplyBuff does not match positions, unlike Merge. HP becomes 1000 x 1.5 = 1500, the maximum
    // is set to the same value, and the gauge goes from 0 to 40.
    fast->ApplyBuff(FighterBuff(Position::EnemyThird, 0, 0.5F, 0.08F, 0, 40));
    EXPECT_EQ(fast->Agility(), 109);
    EXPECT_EQ(fast->HP(), 1500);
    EXPECT_EQ(fast->MaxHP(), 1500);
    EXPECT_EQ(fast->Gauge(), 40);
}

TEST(DamageCalculatorTest, FighterRulesKeepTheGaugeInRangeAndDieBelowOneHp) {
    auto fighter = MakeFighter(101, Position::PlayerLeader, 30, 10);
    EXPECT_EQ(fighter->Normal1()->SpGaugeChange(), 0) << "fresh fighters hold empty attacks";
    // The rows build on each other, so their order matters. From 0: +20 gives 20, -25 stops at 0,
    // +150 stops at 100, -99 leaves 1, -1 gives 0, and +100 fills the gauge again for the
    // readiness check below.
    for (const auto& [change, expected] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {20, 20}, {-25, 0}, {150, 100}, {-99, 1}, {-1, 0}, {100, 100}}) {
        fighter->UpdateGauge(change);
        EXPECT_EQ(fighter->Gauge(), expected) << change;
    }
    EXPECT_TRUE(fighter->IsSpecialSkillReady());
    // 30 - 29 leaves exactly 1 HP, the lowest value at which a fighter still stands. The next hit
    // of 50 would give -49, but HP stops at 0.
    fighter->BeenHit(29);
    EXPECT_FALSE(fighter->IsDead()) << "1 HP stands";
    fighter->BeenHit(50);
    EXPECT_EQ(fighter->HP(), 0);
    EXPECT_TRUE(fighter->IsDead());
}

TEST(DamageCalculatorTest, BuffsMergeOnOneSlotOnlyAndDumpFiveLines) {
    Platform::Log::ScopedCapture log;
    const FighterBuff a(Position::PlayerSecond, 0.1F, 0.2F, 0.05F, 0.25F, 10);
    // Merging adds field by field: attack 0.1 + 0.15, defence 0.25 + 0.25, gauge 10 + 30. The sums
    // are floats, hence the tolerant comparisons below.
    const FighterBuff merged = a.Merge(FighterBuff(Position::PlayerSecond, 0.15F, 0, 0, 0.25F, 30));
    EXPECT_FLOAT_EQ(merged.Attack(), 0.25F);
    EXPECT_FLOAT_EQ(merged.Defence(), 0.5F);
    EXPECT_EQ(merged.Gauge(), 40);
    // Buffs of different positions are not combined. The result keeps the left operand's position
    // and values, and the mismatch is reported through the log rather than by an exception.
    const FighterBuff refused = a.Merge(FighterBuff(Position::EnemyLeader, 1, 1, 1, 1, 1));
    EXPECT_EQ(refused.Position(), Position::PlayerSecond);
    EXPECT_FLOAT_EQ(refused.Attack(), 0.1F);
    EXPECT_TRUE(log.Contains("違うファイターのバフをマージできない"));

    Platform::Log::ScopedCapture dump;
    merged.Dump();
    // The first capture is still alive, so this one may also hold the refusal line from above.
    // Only the last five entries are kept. The std::min covers a dump of fewer than five lines,
    // where stepping back five would pass the beginning of the vector.
    std::vector<std::string> lines;
    for (const auto& entry : dump.Entries()) {
        lines.push_back(entry.message);
    }
    // Captures see every line written while any of them lives.
    lines.erase(lines.begin(),
                lines.end() - std::min<std::ptrdiff_t>(5, static_cast<std::ptrdiff_t>(lines.size())));
    // The dump prints the four ratios as percentages and the gauge as a plain number. HP and
    // agility come from the left buff alone, since the right one held 0 for both.
    EXPECT_EQ(lines, (std::vector<std::string>{"攻撃力バフ=25%", "HPバフ=20%", "素早さバフ=5%",
                                               "防御力バフ=50%", "超必殺技ゲージ=40"}));
}

// The second and third candidates tie at 20 HP, so the rows can tell the earliest of the weakest
// from any other choice. Draws of 4 and 10 test both ends of the least-HP group, and 3 the upper
// end of the uniform one.
TEST(DamageCalculatorTest, TheTargetChoiceTakesTheEarliestOfEqualLeastHpOrAUniformPick) {
    auto first = MakeFighter(1, Position::EnemyLeader, 50, 0);
    auto second = MakeFighter(2, Position::EnemySecond, 20, 0);
    auto third = MakeFighter(3, Position::EnemyThird, 20, 0);
    const std::vector<std::shared_ptr<Model::IFighterWithStatus>> candidates{first, second, third};
    // Group draw r in 1..10: 1-3 the uniform group, 4-10 the least HP; then the pick inside it.
    for (const auto& [draws, expected] : std::vector<std::pair<std::vector<std::int32_t>, PlayableFighter*>>{
             {{4, 1}, second.get()}, {{10, 1}, second.get()}, {{3, 1}, first.get()}, {{1, 3}, third.get()}}) {
        // The script is read from left to right. The override is declared after its source and is
        // therefore destroyed first, so it never outlives the object it refers to.
        ScriptedRandom random(draws);
        ScopedRandomSourceOverride scope(random);
        EXPECT_EQ(AttackTargetSelector().SelectAttackTarget(candidates).get(), expected);
    }
    // With no candidates there is nobody to return. The selector throws instead of answering null,
    // so callers must not ask once a team is wiped out.
    EXPECT_THROW(AttackTargetSelector().SelectAttackTarget({}), Platform::InvalidOperationException);
}

// The fighters of a one-sided fight: the player's leader is fast and strong, the others do not act
// first. Every draw is scripted: four per fighter per round for the order keys, then per action the
// attack (and for a single target the group and the pick).
class WholeFight : public ::testing::Test {
protected:
    // Parentheses matter here: they build a vector of that many zeros, while braces would build
    // one of two elements. With all keys at 0 the turn order follows agility alone.
    static std::vector<std::int32_t> Keys(int fighters) { return std::vector<std::int32_t>(4 * fighters, 0); }
    static void Append(std::vector<std::int32_t>& draws, const std::vector<std::int32_t>& more) {
        draws.insert(draws.end(), more.begin(), more.end());
    }
};

// Scripts a fight of two rounds and checks the order of actions, the reported damage, the gauge
// and the end state against hand-traced values.
TEST_F(WholeFight, ActionsRunInAgilityOrderAndOnlyTheLastIsMarkedLast) {
    auto leader = MakeFighter(101, Position::PlayerLeader, 500, 100, 300, 80);
    auto second = MakeFighter(102, Position::PlayerSecond, 500, 1, 50);
    auto third = MakeFighter(103, Position::PlayerThird, 500, 1, 40);
    auto enemy1 = MakeFighter(1, Position::EnemyLeader, 60, 1, 200);
    auto enemy2 = MakeFighter(2, Position::EnemySecond, 40, 1, 10);
    auto enemy3 = MakeFighter(3, Position::EnemyThird, 40, 1, 5);
    Arm(*leader, std::make_shared<AttackNormal1>(), std::make_shared<AttackSpecialSkill1>(1, false));
    for (auto* fighter : {second.get(), third.get(), enemy1.get(), enemy2.get(), enemy3.get()}) {
        Arm(*fighter, std::make_shared<AttackNormal1>());
    }
    // The teams are built from the same shared fighters, so the fight changes the objects held
    // here, and leader->Gauge() can be read afterwards.
    const FighterTeam players(leader, second, third);
    const FighterTeam enemies(enemy1, enemy2, enemy3);

    // Round 1, order 101 (300), 1 (200), 102, 103, 2, 3.
    std::vector<std::int32_t> draws = Keys(6);
    // The three draws are the attack slot, the target group (5 means least HP) and the pick inside
    // that group.
    Append(draws, {1, 5, 1});  // 101: normal 1, least HP: enemy 2 (40) before enemy 3 (40): 100 kills it.
    Append(draws, {1, 5, 1});  // enemy 1 hits the least HP player (all 500): the leader.
    Append(draws, {1, 5, 1});  // 102 hits enemy 3 (40): 1 damage.
    Append(draws, {1, 5, 1});  // 103 hits enemy 3: 1 damage.
    Append(draws, {1, 5, 1});  // enemy 3 hits the leader. Enemy 2, killed earlier, does not act.
    // Round 2: five alive; 101's gauge is 100 after 80 + 20: its special hits both, 2 x 100 each.
    Append(draws, Keys(5));
    // The script holds 24 + 5 x 3 + 20 = 59 draws. Enemy 2's missing turn must have no entry, or
    // every later draw would be read for the wrong purpose.
    ScriptedRandom random(draws);
    ScopedRandomSourceOverride scope(random);
    Platform::Log::ScopedCapture log;
    const AttackResultFacotry factory(std::make_shared<DamageCalculator>(),
                                      std::make_shared<AttackSkillSelector>(),
                                      std::make_shared<AttackTargetSelector>());
    const std::vector<Domain::Fight::AttackResult> results = factory.CreateAllAttackResults(players, enemies);
    // Only 101's whole-team special has a screen effect; the enemies have no effect entries at all.
    std::vector<std::string> effectLines;
    for (const auto& entry : log.Entries()) {
        effectLines.push_back(entry.message);
    }
    // The comparison is exact, so any other line logged during the fight makes it fail, not just a
    // wrong effect line.
    EXPECT_EQ(effectLines, (std::vector<std::string>{"101", "Screen", "5"}));

    ASSERT_EQ(results.size(), 6U);
    std::vector<std::int32_t> attackers;
    for (const auto& result : results) {
        attackers.push_back(result.Attacker().FighterId().Value());
    }
    EXPECT_EQ(attackers, (std::vector<std::int32_t>{101, 1, 102, 103, 3, 101}));
    // Damage is reported in full, not cut to the HP that was left: 100 against 40 here, and 200
    // against 60 and 38 in the last action. The flag says that the hit killed.
    EXPECT_EQ(results[0].Damages(),
              (std::vector{Domain::Fight::DamageInfo(Position::EnemySecond, 100, true)}));
    EXPECT_EQ(results[5].SkillNumber(), SkillNumber::SpecialSkill1);
    EXPECT_EQ(results[5].Attacker().SPIncreasePoint(), -100) << "the special empties the gauge first";
    EXPECT_EQ(leader->Gauge(), 0);
    EXPECT_EQ(results[5].Damages(),
              (std::vector{Domain::Fight::DamageInfo(Position::EnemyLeader, 200, true),
                           Domain::Fight::DamageInfo(Position::EnemyThird, 200, true)}));
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].IsLastAttack(), i + 1 == results.size()) << i;
    }
    // An empty script shows that the fight drew exactly as often as planned. It also confirms that
    // the special took no draws beyond the order keys.
    EXPECT_EQ(random.Remaining(), 0U);
    EXPECT_TRUE(enemies.IsAllDead());
    // The fighters keep their state from the first call, so the second one starts with all enemies
    // dead and returns without a single action.
    EXPECT_TRUE(factory.CreateAllAttackResults(players, enemies).empty())
        << "a decided fight has no more actions";
}

// With an attack value of 0 no HP ever changes, so only the bound on rounds without HP change can
// end this fight.
TEST_F(WholeFight, TeamsThatCannotLoseHpStopAtTheRoundBoundWithNoneMarkedLast) {
    // Positions are numbered through both teams: 0 to 2 for the players, 3 to 5 for the enemies.
    // Agility falls by one per slot, 100, 99, 98, the same in both teams.
    auto makeTeam = [](std::int32_t firstId, std::int32_t firstPosition) {
        std::vector<std::shared_ptr<PlayableFighter>> fighters;
        for (std::int32_t i = 0; i < 3; ++i) {
            fighters.push_back(
                MakeFighter(firstId + i, Position::CreateBy(firstPosition + i), 100, 0, 100 - i));
            // Whole-team attacks: one draw per action, none for the special of every third round.
            Arm(*fighters.back(), std::make_shared<AttackSkill2>(1));
        }
        return FighterTeam(fighters[0], fighters[1], fighters[2]);
    };
    const FighterTeam players = makeTeam(101, 0);
    const FighterTeam enemies = makeTeam(1, 3);
    std::vector<std::int32_t> draws;
    for (std::int32_t round = 0; round < Domain::Fight::FightSimulation::ROUNDS_WITHOUT_HP_CHANGE_LIMIT;
         ++round) {
        Append(draws, Keys(6));
        // Rounds 0 and 1 need one attack draw for each of the six fighters, and round 2 needs none
        // because all of them use their special. Three rounds therefore take 3 x 24 + 2 x 6 = 84
        // draws. The 7 is arbitrary, as the armed slots are identical.
        if (round % 3 != 2) {
            Append(draws, std::vector<std::int32_t>(6, 7));
        }
    }
    ScriptedRandom random(draws);
    ScopedRandomSourceOverride scope(random);
    Platform::Log::ScopedCapture log;
    const AttackResultFacotry factory(std::make_shared<DamageCalculator>(),
                                      std::make_shared<AttackSkillSelector>(),
                                      std::make_shared<AttackTargetSelector>());
    const auto results = factory.CreateAllAttackResults(players, enemies);
    // Nobody dies, so six actions are recorded in every round up to the bound.
    EXPECT_EQ(results.size(), 6U * Domain::Fight::FightSimulation::ROUNDS_WITHOUT_HP_CHANGE_LIMIT);
    // The last-attack mark belongs to a deciding blow, so running into the bound leaves it unset
    // even on the final entry. Code that waits for the mark can't rely on it here.
    EXPECT_TRUE(std::none_of(results.begin(), results.end(), [](const auto& r) { return r.IsLastAttack(); }));
    EXPECT_TRUE(log.Contains("cannot be decided"));
}

TEST(DamageCalculatorTest, TheEffectTableHoldsTenEntriesPerFighterWithItsScreenEffects) {
    const auto effects = AttackResultFacotry::CreateAllAttackEffect();
    ASSERT_EQ(effects.size(), 60U);
    std::vector<std::pair<std::int32_t, Domain::Fight::Positioning>> entire;
    for (const auto& effect : effects) {
        // The filter keeps the whole-team entries of the second special, one for each of the six
        // fighters. The comparison also fixes the table's order, since nothing is sorted first.
        if (!effect.IsSingle && effect.SkillNumber == SkillNumber::SpecialSkill2) {
            entire.emplace_back(effect.FighterId, effect.Positioning);
        }
    }
    using P = Domain::Fight::Positioning;
    EXPECT_EQ(entire, (std::vector<std::pair<std::int32_t, P>>{{101, P::Screen},
                                                               {102, P::Character},
                                                               {103, P::Character},
                                                               {104, P::Screen},
                                                               {105, P::Screen},
                                                               {106, P::Character}}));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Battle::BAT002::Testing
