/*
 * Plays a fight through the start and attack result use cases and checks that the hits form a
 * complete fight, then checks the answer when the repository has no results to give. Both use
 * cases talk to the same strict fights mock, which stands in for the repository that remembers the
 * started fight.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/fight/FightUseCaseFixture.h"
#include "usecase/fight/FightAttackResultUseCase.h"
#include "usecase/fight/FightStartUseCase.h"

namespace VRDA::UseCase::Fight {
namespace {

using namespace FightFixture;

// The started fight is registered by the repository; the attack results are its simulation.
TEST_F(FightUseCases, AttackResultsAreTheSimulationOfTheStartedFight) {
    const auto fight = Testing::WorkedExampleFight();
    EXPECT_CALL(fights, GetFightStartData(_, _)).WillOnce(Return(Answers::Ok(StartOf(fight))));
    // The lambda simulates only when the results are asked for, and on the same fight object that
    // the start answered with. It holds fight by reference, which works because fight lives until
    // the test ends.
    EXPECT_CALL(fights, GetAttackResults()).WillOnce([&fight] {
        Domain::Fight::GetAttackResultsResult results;
        results.SetAttackResults(fight->GetAttackResults().AsSuccess()->Result());
        return Answers::Ok(results);
    });

    FightStartUseCase start(fights);
    const auto started = main.Await(start.Execute(FightStartProtocol::Create(1, 1)));
    ASSERT_TRUE(started.IsSuccess());
    FightAttackResultUseCase attack(fights);
    const auto played = main.Await(attack.Execute(Protocol::Void()));

    ASSERT_TRUE(played.IsSuccess());
    const auto& actions = played.AsSuccess()->Result().AttackResults();
    ASSERT_FALSE(actions.empty());
    int playerKnockOuts = 0;
    int enemyKnockOuts = 0;
    for (const auto& action : actions) {
        for (const auto& hit : action.Damages()) {
            // Normal attacks deal 61, skills 121, the weak special 1: never nothing.
            EXPECT_TRUE(hit.Damage() == 61 || hit.Damage() == 121 || hit.Damage() == 1) << hit.Damage();
            if (hit.IsDead()) {
                // The conditional yields the counter itself, not a copy, so the increment lands on
                // the side that was hit.
                ++(Domain::Fight::Position::IsPlayer(hit.Position()) ? playerKnockOuts : enemyKnockOuts);
            }
        }
    }
    // Either side may win; the check needs three knock-outs on one of them.
    EXPECT_TRUE(playerKnockOuts == 3 || enemyKnockOuts == 3) << "the fight ends with one side knocked out";
    EXPECT_TRUE(actions.back().IsLastAttack());
}

TEST_F(FightUseCases, AttackResultsWithoutAStartedFightFailAsTheRepositoryAnswers) {
    // No start comes first here, and the repository's unexpected failure must come out as
    // E99999999.
    EXPECT_CALL(fights, GetAttackResults())
        .WillOnce(Return(Answers::Unexpected<Domain::Fight::GetAttackResultsResult>()));

    FightAttackResultUseCase useCase(fights);
    const auto answer = main.Await(useCase.Execute(Protocol::Void()));

    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

}  // namespace
}  // namespace VRDA::UseCase::Fight
