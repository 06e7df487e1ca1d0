/*
 * Checks the start of a fight in three situations: the repository answers, the repository refuses,
 * or the team number is bad. The last one also covers the support card use case, which takes a
 * team number too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/fight/FightUseCaseFixture.h"
#include "usecase/fight/FightStartUseCase.h"
#include "usecase/fight/FindSupportCardInfoByTeamIdUseCase.h"

namespace VRDA::UseCase::Fight {
namespace {

using namespace FightFixture;

TEST_F(FightUseCases, StartAsksForTheFightOfTheTeamAndAnswersTheRepositorysFightAndCards) {
    const auto fight = Testing::WorkedExampleFight();
    const auto start = StartOf(fight);
    // The numbers 12 and 3 differ, so a mix-up of fight and team in the protocol would not match.
    EXPECT_CALL(fights, GetFightStartData(Domain::Fight::FightId(12), Domain::Team::TeamNumber(3)))
        .WillOnce(Return(Answers::Ok(start)));

    FightStartUseCase useCase(fights);
    const auto answer = main.Await(useCase.Execute(FightStartProtocol::Create(12, 3)));

    ASSERT_TRUE(answer.IsSuccess());
    const auto& output = answer.AsSuccess()->Result();
    // Pointers are compared, so an equal copy of the fight would not pass.
    EXPECT_EQ(output.Fight(), fight) << "the repository's own fight";
    ASSERT_EQ(output.CardList().Count(), 1);
    EXPECT_EQ(output.CardList().At(Position::PlayerLeader), start.CardList().At(Position::PlayerLeader));
}

TEST_F(FightUseCases, StartPassesTheRepositorysRefusalOn) {
    // A specific code is used so that a use case turning refusals into the general E99999999 would
    // be noticed.
    EXPECT_CALL(fights, GetFightStartData(_, _))
        .WillOnce(Return(Answers::Fail<Domain::Fight::StartResult>(ErrorCode::E21003001)));

    FightStartUseCase useCase(fights);
    const auto answer = main.Await(useCase.Execute(FightStartProtocol::Create(1, 1)));

    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E21003001);
}

TEST_F(FightUseCases, ABadTeamNumberFailsAsUnexpectedWithoutAnyRequest) {
    // The mocks are strict and expect nothing here, so a single request for team 0 or 5 fails the
    // test.
    for (const int teamNum : {0, 5}) {
        FightStartUseCase start(fights);
        const auto started = main.Await(start.Execute(FightStartProtocol::Create(1, teamNum)));
        ASSERT_TRUE(started.IsFailure());
        EXPECT_EQ(started.AsFailure()->ErrorCode(), ErrorCode::E99999999);
        // The failure must also carry the exception behind it, not just the code.
        EXPECT_TRUE(started.AsFailure()->Exception());

        FindSupportCardInfoByTeamIdUseCase support(fights, cards, myCards);
        const auto supported = main.Await(support.Execute(
            FindSupportCardInfoByTeamIdUseCase::FindSupportCardInfoByTeamIdProtocol::Create(teamNum)));
        ASSERT_TRUE(supported.IsFailure());
        EXPECT_EQ(supported.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    }
}

}  // namespace
}  // namespace VRDA::UseCase::Fight
