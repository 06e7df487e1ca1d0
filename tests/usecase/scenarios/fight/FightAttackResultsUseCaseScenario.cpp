/*
 * Runs the attack result use case on a repository mock that computes its answer from a real fight
 * object instead of returning prepared data. The call travels from the use case to the mock, which
 * simulates the fight in a thread-pool task and wraps the outcome in the repository's result type.
 * The test then waits through main.Await and looks only at whether the result is a success.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "domain/system/Protocol.h"
#include "domain/system/ResultExt.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/fight/MockFightRepository.h"
#include "tests/usecase/fight/WorkedExampleFight.h"
#include "usecase/fight/FightAttackResultUseCase.h"

namespace VRDA::Test::Player::UseCase::Fight {
namespace {

namespace Fight = Domain::Fight;

class FightAttackResultsUseCaseSpec : public ::testing::Test {
protected:
    Tests::Support::MainThread main;
};

// The six fighters and the fight of the worked example (WorkedExampleFight.h): every answer of the
// stub simulates the fight anew.
TEST_F(FightAttackResultsUseCaseSpec, 攻撃結果を取得できる) {
    const auto fight = VRDA::UseCase::Fight::Testing::WorkedExampleFight();
    Tests::Support::MockFightRepository repository;
    // WillOnce also sets the call count: no call at all, or a second one, fails the test.
    EXPECT_CALL(repository, GetAttackResults()).WillOnce([fight] {
        return Platform::Tasks::Run([fight] {
            // The fight yields a plain vector of attack results, so the lambda puts it into the
            // GetAttackResultsResult that the repository has to answer.
            return Domain::System::ResultExt::Map(fight->GetAttackResults(),
                                                  [](const std::vector<Fight::AttackResult>& results) {
                                                      Fight::GetAttackResultsResult answer;
                                                      answer.SetAttackResults(results);
                                                      return answer;
                                                  });
        });
    });
    VRDA::UseCase::Fight::FightAttackResultUseCase usecase(repository);

    const auto result = main.Await(usecase.Execute(Domain::System::Protocol::Void()));

    EXPECT_TRUE(result.IsSuccess());
}

}  // namespace
}  // namespace VRDA::Test::Player::UseCase::Fight
