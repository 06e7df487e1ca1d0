/*
 * Starts a fight through the use case and checks that the fight handed out by the repository
 * reaches the caller with its values unchanged. The fixture holds one constant per fight property;
 * the test builds a fight from them, lets the repository mock answer it from a thread-pool task,
 * and compares the returned fight with the same constants. The stage and team doubles are there to
 * fill the fight's interface-typed slots and have no prepared behaviour.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "domain/fight/FightFactory.h"
#include "domain/system/Result.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/fight/MockFightRepository.h"
#include "tests/support/fakes/item/MockItem.h"
#include "usecase/fight/FightStartUseCase.h"

namespace VRDA::Test::Player::UseCase::Fight {
namespace {

namespace Fight = Domain::Fight;
using ::testing::Return;

// Serves as an identity only, with no action set. gmock has no built-in default for a reference
// return, so a call to ResourceCode() would end in an error until a test prepares it.
class StageDouble : public Fight::Stage::IStage {
public:
    MOCK_METHOD(Fight::Stage::StageId, Id, (), (const, override));
    MOCK_METHOD(Domain::Card::Attribute::IType, Attribute, (), (const, override));
    MOCK_METHOD(const Domain::ResourceCode&, ResourceCode, (), (const, override));
};

// Holds the methods that the player and enemy team interfaces have in common, with the fighter
// type as the part that varies. Base must declare each of them as virtual with this exact
// signature, or override stops the build. Left unprepared, the two vector methods answer an empty
// list, while Leader, Second and Third return references and need an action before they are
// called.
template <class Base, class Fighter>
class TeamDouble : public Base {
public:
    using FighterPtr = std::shared_ptr<const Fighter>;
    MOCK_METHOD(const FighterPtr&, Leader, (), (const, override));
    MOCK_METHOD(const FighterPtr&, Second, (), (const, override));
    MOCK_METHOD(const FighterPtr&, Third, (), (const, override));
    MOCK_METHOD(Fight::Team::HP, MaxHP, (), (const, override));
    MOCK_METHOD(Fight::Team::HP, HP, (), (const, override));
    MOCK_METHOD(std::vector<FighterPtr>, AliveFighters, (), (const, override));
    MOCK_METHOD(std::vector<FighterPtr>, Fighters, (), (const, override));
};

// The player's team interface asks for a team number on top of the shared methods, which takes a
// class of its own; the enemy's needs nothing more, so an alias is enough.
class PlayerTeamDouble : public TeamDouble<Fight::IPlayerTeam, Fight::IPlayerFighter> {
public:
    MOCK_METHOD(Domain::Team::TeamNumber, TeamNumber, (), (const, override));
};
using EnemyTeamDouble = TeamDouble<Fight::IEnemyTeam, Fight::IEnemyFighter>;

// These constants are used twice, as input to the fight and as the expected values afterwards. The
// teams and the drop items are only input: the test passes them in but does not compare them.
class FightStartUseCaseSpec : public ::testing::Test {
protected:
    const Fight::FightId id{1};
    const Fight::FightHashKey hashKey{"HashKey"};
    const Fight::Type type{};
    const std::shared_ptr<const Fight::Stage::IStage> stage = std::make_shared<StageDouble>();
    const Domain::Player::FP consumedFp{5};
    const Fight::Difficulty::IType difficultly = Fight::Difficulty::IType::Easy;
    const std::shared_ptr<const Fight::IPlayerTeam> playerTeam = std::make_shared<PlayerTeamDouble>();
    const std::shared_ptr<const Fight::IEnemyTeam> enemyTeam = std::make_shared<EnemyTeamDouble>();
    const Domain::Fighter::Rank recommendRank{1};
    const Domain::Player::Exp playerAcquiredExp{10};
    const Domain::PlayableFighter::Exp fighterAcquiredExp{10};
    const Domain::PlayableFighter::Friendship fighterAcquiredFriendship{5};
    const Fight::DayOfTheWeek dayType = Fight::DayOfTheWeek::Monday;
    const std::vector<std::shared_ptr<const Domain::Item::IItem>> dropItems{
        std::make_shared<Tests::Support::MockItem>()};
    const Domain::ResourceCode resourceCode{"resourceCode"};

    Tests::Support::MainThread main;
};

TEST_F(FightStartUseCaseSpec, ファイト開始できる) {
    // Designated initialisers must follow the order in which the parameter struct declares its
    // fields, so a field moved there has to be moved here as well.
    const auto fight = Fight::FightFactory::CreateNew({
        .id = id,
        .key = hashKey,
        .type = type,
        .stage = stage,
        .consumedFp = consumedFp,
        .difficultly = difficultly,
        .playerTeam = playerTeam,
        .enemyTeam = enemyTeam,
        .recommendRank = recommendRank,
        .playerAcquiredExp = playerAcquiredExp,
        .fighterAcquiredExp = fighterAcquiredExp,
        .fighterAcquiredFriendship = fighterAcquiredFriendship,
        .dayType = dayType,
        .dropItems = dropItems,
        .resourceCode = resourceCode,
    });
    Tests::Support::MockFightRepository repository;
    // Only a call with fight id 1 and team number 1 satisfies this, matching the Create(1, 1)
    // below; other arguments, a second call or no call fail the test.
    EXPECT_CALL(repository, GetFightStartData(Fight::FightId(1), Domain::Team::TeamNumber(1)))
        .WillOnce([fight] {
            return Platform::Tasks::Run([fight] {
                Fight::StartResult start;
                start.SetFight(fight);
                return Domain::System::Result::Success(start);
            });
        });
    VRDA::UseCase::Fight::FightStartUseCase usecase(repository);

    const auto result = main.Await(usecase.Execute(VRDA::UseCase::Fight::FightStartProtocol::Create(1, 1)));

    ASSERT_TRUE(result.IsSuccess());
    // started refers to the fight reached through result, so result stays in scope for all the
    // comparisons. The assertion before it ends the test on a failure, when there is no success to
    // read from.
    const auto& started = *result.AsSuccess()->Result().Fight();
    EXPECT_EQ(started.Id(), id);
    EXPECT_EQ(started.FightHashKey(), hashKey);
    EXPECT_EQ(started.Type(), type);
    // Compares pointers, so the fight must carry the same stage object; no method of the double is
    // called.
    EXPECT_EQ(started.Stage(), stage);
    EXPECT_EQ(started.ConsumedFp(), consumedFp);
    EXPECT_EQ(started.Difficultly(), difficultly);
    EXPECT_EQ(started.RecommendRank(), recommendRank);
    EXPECT_EQ(started.PlayerAcquiredExp(), playerAcquiredExp);
    EXPECT_EQ(started.FighterAcquiredExp(), fighterAcquiredExp);
    EXPECT_EQ(started.FighterAcquiredFriendship(), fighterAcquiredFriendship);
    EXPECT_EQ(started.DayType(), dayType);
    EXPECT_EQ(started.ResourceCode(), resourceCode);
}

}  // namespace
}  // namespace VRDA::Test::Player::UseCase::Fight
