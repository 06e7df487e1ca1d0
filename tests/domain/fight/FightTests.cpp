/*
 * Exercises fights built by the factory: the status and match state they begin with, the new
 * fights that Start, MakeEnemyWin and MakePlayerWin answer, what makes two fights equal, and how a
 * fight plays the teams it holds. Most fights come from MakeFight, which leaves both teams null
 * unless a test passes them. A transition never changes its receiver, so one started fight can be
 * taken to a loss and to a win in the same test. Difficulty, support ratio and stage equality are
 * checked on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/fight/Difficulty.h"
#include "domain/fight/FightFactory.h"
#include "domain/fight/FightSimulation.h"
#include "domain/fight/SupportUpRatio.h"
#include "domain/fight/stage/StageFactory.h"
#include "platform/core/Exceptions.h"
#include "tests/domain/fight/FightFixtures.h"

namespace VRDA::Domain::Fight {
namespace {

using Testing::FighterSetup;

// Only status, key, id and teams vary. The rest is fixed, so tests can compare against literals
// such as FP 2, Exp 100 and Friday. Null teams are accepted at creation and matter only once the
// attacks are played.
std::shared_ptr<const IFight> MakeFight(State status, const char* key = "key", std::int32_t id = 12,
                                        std::shared_ptr<const IPlayerTeam> players = nullptr,
                                        std::shared_ptr<const IEnemyTeam> enemies = nullptr) {
    // Designated initializers have to follow the declaration order of the members, so a new field
    // must be inserted at its own place in this list.
    return FightFactory::Create({
        .id = FightId(id),
        .key = FightHashKey(key),
        .type = Type::ByDayOfTheWeek,
        .stage = Stage::StageFactory::Create(Stage::StageId(3), Card::Attribute::Vital, ResourceCode("st")),
        .consumedFp = Player::FP(2),
        .status = status,
        .difficultly = Difficulty::Hard,
        .playerTeam = std::move(players),
        .enemyTeam = std::move(enemies),
        .recommendRank = Domain::Fighter::Rank(30),
        .playerAcquiredExp = Player::Exp(100),
        .fighterAcquiredExp = PlayableFighter::Exp(50),
        .fighterAcquiredFriendship = PlayableFighter::Friendship(5),
        .dayType = DayOfTheWeek::Friday,
        .dropItems = {},
        .resourceCode = ResourceCode("bg"),
    });
}

TEST(DifficultyTest, MembersAndNames) {
    EXPECT_EQ(Difficulty::CreateBy(3), Difficulty::Expart);
    EXPECT_EQ(Difficulty::NameOf(Difficulty::CreateBy(3)).Value(), "EXPART");
    EXPECT_EQ(Difficulty::NameOf(Difficulty::Easy).Value(), "EASY");
    EXPECT_EQ(Difficulty::NameOf(Difficulty::Normal).Value(), "NORMAL");
    EXPECT_EQ(Difficulty::NameOf(Difficulty::Hard).Value(), "HARD");
    // 3 is accepted while 4 and -1 throw, so a number without a difficulty cannot slip through as
    // an unnamed value.
    EXPECT_THROW(Difficulty::CreateBy(4), Platform::Exception);
    EXPECT_THROW(Difficulty::CreateBy(-1), Platform::Exception);
}

// The constructor takes tenths: 5 becomes 0.5 and 150 becomes 15. Both results are exact in binary
// floating point, so plain equality is enough here.
TEST(SupportUpRatioTest, KeepsATenth) {
    EXPECT_EQ(SupportUpRatio(5).Value(), 0.5F);
    EXPECT_EQ(SupportUpRatio(150).Value(), 15.0F);
}

TEST(FightFactoryTest, EachFactorySetsItsStateAndNotYet) {
    const auto stage =
        Stage::StageFactory::Create(Stage::StageId(3), Card::Attribute::Vital, ResourceCode("st"));
    // The generic lambda receives each factory function as a pointer, whose parameter type lets
    // the braced list build the argument struct. Every factory therefore gets identical input and
    // differs only in the status it sets.
    const auto make = [&](auto create) {
        // A status the factories must not take over.
        return create({.id = FightId(1),
                       .key = FightHashKey("k"),
                       .type = Type::OutbreakBattle,
                       .stage = stage,
                       .consumedFp = Player::FP(1),
                       .status = State::Incomplete,
                       .difficultly = Difficulty::IType::Easy,
                       .playerTeam = nullptr,
                       .enemyTeam = nullptr,
                       .recommendRank = Domain::Fighter::Rank(1),
                       .playerAcquiredExp = Player::Exp(0),
                       .fighterAcquiredExp = PlayableFighter::Exp(0),
                       .fighterAcquiredFriendship = PlayableFighter::Friendship(0),
                       .dayType = DayOfTheWeek::Non,
                       .dropItems = {},
                       .resourceCode = ResourceCode("")});
    };
    // The input says Incomplete, so New here and Completed below can only have been set by the
    // factories themselves.
    EXPECT_EQ(make(FightFactory::CreateNew)->Status(), State::New);
    EXPECT_EQ(make(FightFactory::CreateIncomplete)->Status(), State::Incomplete);
    const auto completed = make(FightFactory::CreateCompleted);
    EXPECT_EQ(completed->Status(), State::Completed);
    EXPECT_EQ(completed->MatchStatus(), MatchState::NotYet);
    // Compares pointers, not ids: the fight holds the same stage object that was passed in.
    EXPECT_EQ(completed->Stage(), stage);
    EXPECT_EQ(completed->Type(), Type::OutbreakBattle);

    // Unlike the three factories above, Create takes the status from its argument, which is why
    // Locked comes back unchanged.
    const auto locked = MakeFight(State::Locked);
    EXPECT_EQ(locked->Status(), State::Locked);
    EXPECT_EQ(locked->MatchStatus(), MatchState::NotYet);
    EXPECT_EQ(locked->Difficultly(), Difficulty::Hard);
    EXPECT_EQ(locked->DayType(), DayOfTheWeek::Friday);
    EXPECT_EQ(locked->ConsumedFp(), Player::FP(2));
    EXPECT_EQ(locked->PlayerAcquiredExp(), Player::Exp(100));
}

// Each row gives the status before the start, after it, and after a loss. New and Locked become
// Incomplete on start and stay so when the enemy wins. Completed survives both steps, so replaying
// a cleared fight and losing does not undo the clear. A win leads to Completed from every row, so
// it needs no column.
TEST(FightTest, TransitionsAnswerNewFights) {
    const auto team = Testing::MakePlayerTeam({FighterSetup(), FighterSetup(), FighterSetup()});
    struct Case {
        State before;
        State afterStart;
        State afterEnemyWin;
    };
    for (const Case& c : {Case{State::New, State::Incomplete, State::Incomplete},
                          Case{State::Incomplete, State::Incomplete, State::Incomplete},
                          Case{State::Completed, State::Completed, State::Completed},
                          Case{State::Locked, State::Incomplete, State::Incomplete}}) {
        const auto fight = MakeFight(c.before);
        const auto started = fight->Start(team).AsSuccess()->Result();
        EXPECT_EQ(started->Status(), c.afterStart);
        EXPECT_EQ(started->MatchStatus(), MatchState::Ongoing);
        EXPECT_EQ(started->PlayerTeam(), team);
        // The loss and the win below both start from the same started fight, which works only
        // because MakeEnemyWin leaves it as it was.
        const auto lost = started->MakeEnemyWin().AsSuccess()->Result();
        EXPECT_EQ(lost->Status(), c.afterEnemyWin);
        EXPECT_EQ(lost->MatchStatus(), MatchState::EnemyWon);
        const auto won = started->MakePlayerWin({}).AsSuccess()->Result();
        EXPECT_EQ(won->Status(), State::Completed);
        EXPECT_EQ(won->MatchStatus(), MatchState::PlayerWon);
        // The receiver is unchanged.
        EXPECT_EQ(fight->Status(), c.before);
        // Neither the match state nor the team given to Start may leak back into the original
        // fight.
        EXPECT_EQ(fight->MatchStatus(), MatchState::NotYet);
        EXPECT_EQ(fight->PlayerTeam(), nullptr);
    }
}

TEST(FightTest, EqualWhenIdAndHashKeyAreEqual) {
    EXPECT_TRUE(*MakeFight(State::New, "a", 1) == *MakeFight(State::Completed, "a", 1));
    EXPECT_FALSE(*MakeFight(State::New, "a", 1) == *MakeFight(State::New, "b", 1));
    EXPECT_FALSE(*MakeFight(State::New, "a", 1) == *MakeFight(State::New, "a", 2));
    // The keys differ and the hashes still agree, so the key plays no part in the hash. That keeps
    // the contract that equal fights have equal hashes; fights sharing only an id merely collide.
    EXPECT_EQ(MakeFight(State::New, "a", 1)->GetHashCode(), MakeFight(State::New, "b", 1)->GetHashCode());
}

// Lopsided teams make the outcome predictable: attack 5000 with agility 50 against enemies of 10
// HP. The first result must then come from a player slot, and the list must end with the entry
// flagged as the last attack.
TEST(FightTest, GetAttackResultsPlaysTheFightsTeams) {
    FighterSetup strong;
    strong.attack = 5000;
    strong.agility = 50;
    FighterSetup weak;
    weak.hp = 10.0F;
    const auto fight = MakeFight(State::New, "k", 1, Testing::MakePlayerTeam({strong, strong, strong}),
                                 Testing::MakeEnemyTeam({weak, weak, weak}));
    const auto results = fight->GetAttackResults();
    ASSERT_TRUE(results.IsSuccess());
    // Must stop the test on an empty list, since front and back on an empty vector are undefined.
    ASSERT_FALSE(results.AsSuccess()->Result().empty());
    EXPECT_TRUE(results.AsSuccess()->Result().back().IsLastAttack());
    EXPECT_TRUE(Position::IsPlayer(results.AsSuccess()->Result().front().Attacker().Position()));

    // A fight without teams throws here instead of answering a failure result, so callers must
    // supply both teams first.
    EXPECT_THROW(MakeFight(State::New)->GetAttackResults(), Platform::NullReferenceException);
}

// Stages a and b differ in attribute and resource code but share id 3, so they are equal; a and c
// share everything except the id and are not.
TEST(StageTest, EqualById) {
    const auto a = Stage::StageFactory::Create(Stage::StageId(3), Card::Attribute::Vital, ResourceCode("a"));
    const auto b = Stage::StageFactory::Create(Stage::StageId(3), Card::Attribute::Brave, ResourceCode("b"));
    const auto c = Stage::StageFactory::Create(Stage::StageId(4), Card::Attribute::Vital, ResourceCode("a"));
    EXPECT_TRUE(*a == *b);
    EXPECT_FALSE(*a == *c);
    EXPECT_EQ(b->Attribute(), Card::Attribute::Brave);
}

}  // namespace
}  // namespace VRDA::Domain::Fight
