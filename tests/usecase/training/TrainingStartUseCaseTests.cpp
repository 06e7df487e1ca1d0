/*
 * Runs StartTrainingUseCase against mocked repositories and checks what comes back when the start
 * and its follow-up reads succeed, when the start is refused, and when only the reads fail. Tests
 * script the repositories first, then run the use case through main.Await. The repositories are
 * strict mocks, so a call without an expectation fails the test, and that is how a read that must
 * not happen is caught.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/training/TrainingUseCaseFixture.h"
#include "usecase/training/StartTrainingUseCase.h"

namespace VRDA::UseCase::Training {
namespace {

using namespace TrainingFixture;

// The list keeps the order of ids, since callers compare it with the answer element by element.
Domain::PlayableFighter::FindByIdsResult FightersOf(std::vector<int> ids) {
    std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> list;
    for (const int id : ids) {
        list.push_back(MockPlayableFighter::WithId(id));
    }
    Domain::PlayableFighter::FindByIdsResult result;
    result.SetFighters(std::move(list));
    return result;
}

TEST_F(TrainingUseCases, AStartedRunComesWithItsFightersInEntryOrder) {
    const auto run = RunOf();
    const auto team = FightersOf({101, 102, 103});
    {
        // Expectations set while this object lives must be met in the order written: start,
        // fighters, header.
        InSequence steps;
        EXPECT_CALL(trainings, Start(Training::TrainingId(5), Domain::Team::TeamNumber(2)))
            .WillOnce(Return(Answers::Ok(run)));
        // ElementsAre checks length and order, so the ids must be passed on exactly as RunOf lists
        // them in the entry.
        EXPECT_CALL(fighters,
                    FindByIds(ElementsAre(Domain::Fighter::FighterId(101), Domain::Fighter::FighterId(102),
                                          Domain::Fighter::FighterId(103))))
            .WillOnce(Return(Answers::Ok(team)));
        EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Header()));
    }

    StartTrainingUseCase useCase(trainings, fighters, players);
    const auto answer =
        main.Await(useCase.Execute(StartTrainingUseCase::TrainingStartProtocol::Create(5, 2)));

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().Training(), run);
    EXPECT_EQ(answer.AsSuccess()->Result().Fighters(), team.Fighters());
}

TEST_F(TrainingUseCases, AStartRefusedByTheServerOrWithABadTeamReadsNothingMore) {
    // One call is allowed. Team 1 uses it up, so team 5 has to be turned down before Start is
    // reached.
    EXPECT_CALL(trainings, Start(_, _)).WillOnce(Return(Answers::Fail<RunPtr>(ErrorCode::E21010001)));
    StartTrainingUseCase useCase(trainings, fighters, players);
    ExpectCode(main.Await(useCase.Execute(StartTrainingUseCase::TrainingStartProtocol::Create(5, 1))),
               ErrorCode::E21010001);
    ExpectCode(main.Await(useCase.Execute(StartTrainingUseCase::TrainingStartProtocol::Create(5, 5))),
               ErrorCode::E99999999);
}

// The server has started the run and taken its training points: the start stands.
TEST_F(TrainingUseCases, AStartedRunIsAnsweredWhenTheReadsAfterItFail) {
    const auto run = RunOf();
    EXPECT_CALL(trainings, Start(_, _)).WillOnce(Return(Answers::Ok(run)));
    // Both reads are expected, so the header must still be asked for although the fighters could
    // not be read.
    EXPECT_CALL(fighters, FindByIds(_))
        .WillOnce(Return(Answers::Fail<Domain::PlayableFighter::FindByIdsResult>(Code(10000500))));
    EXPECT_CALL(players, GetHeaderInfoRefresh())
        .WillOnce(Return(Answers::Fail<Tests::Support::MockPlayerRepository::Player>(Code(10000501))));

    StartTrainingUseCase useCase(trainings, fighters, players);
    const auto answer =
        main.Await(useCase.Execute(StartTrainingUseCase::TrainingStartProtocol::Create(5, 1)));

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().Training(), run);
    // The failed read leaves an empty list, and neither of the two read codes turns the answer
    // into a failure.
    EXPECT_TRUE(answer.AsSuccess()->Result().Fighters().empty());
}

}  // namespace
}  // namespace VRDA::UseCase::Training
