/*
 * Tests how a training run is broken turn by turn, with the run fetched from the mocked repository
 * for each Break(). The run itself keeps the count of broken targets, so the tests hold on to it
 * and look at it after the calls. A turn that is not allowed gives E99999999.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/training/TrainingUseCaseFixture.h"
#include "usecase/training/TrainingPassThroughUseCases.h"

namespace VRDA::UseCase::Training {
namespace {

using namespace TrainingFixture;

TEST_F(TrainingUseCases, TenTurnsBreakTheTenTargetsOfTheRunAndTheEleventhFails) {
    const auto run = RunOf();
    // Each fetch hands back the same run, so its count grows from call to call. Eleven fetches are
    // required: the last turn also fetches before it fails.
    EXPECT_CALL(trainings, Fetch()).Times(11).WillRepeatedly([run] { return Answers::Ok(run); });

    for (int count = 1; count <= 10; ++count) {
        const auto answer = Break(5);
        ASSERT_TRUE(answer.IsSuccess()) << count;
        const auto& output = answer.AsSuccess()->Result();
        EXPECT_EQ(output.BrokeCount(), Training::BrokeCount(count));
        EXPECT_FALSE(output.Turns().empty());
        ASSERT_NE(output.Drops(), nullptr);
        EXPECT_EQ(output.Drops()->DropCardNum(), Training::DropCardNum(1)) << "the drop of target " << count;
    }
    ExpectCode(Break(5), ErrorCode::E99999999);
    EXPECT_EQ(run->BreakedTargetCount(), Training::BrokeCount(10));
}

TEST_F(TrainingUseCases, AnotherTrainingASuspendedRunOrNoRunHasNothingToBreak) {
    const auto run = RunOf(5, 3);
    const auto suspended = RunOf(5, 0, false);
    // The answers are used in this order, one for each Break() below: training 5 while 6 is asked
    // for, a suspended run, and no run.
    EXPECT_CALL(trainings, Fetch())
        .WillOnce([run] { return Answers::Ok(run); })
        .WillOnce([suspended] { return Answers::Ok(suspended); })
        .WillOnce([] { return Answers::Ok(RunPtr()); });

    ExpectCode(Break(6), ErrorCode::E99999999);
    EXPECT_EQ(run->BreakedTargetCount(), Training::BrokeCount(3)) << "the run is left as it was";
    ExpectCode(Break(5), ErrorCode::E99999999);
    ExpectCode(Break(5), ErrorCode::E99999999);
}

TEST_F(TrainingUseCases, AResumedRunGoesOnFromTheServersCount) {
    // The count starts at 4, so the next turn must give 5 and not 1. Resume() and Fetch() answer
    // with this one run.
    const auto resumed = RunOf(5, 4);
    EXPECT_CALL(trainings, Resume(Training::TrainingId(5))).WillOnce(Return(Answers::Ok(resumed)));
    EXPECT_CALL(trainings, Fetch()).WillOnce(Return(Answers::Ok(resumed)));

    ResumeTrainingUseCase resume(trainings);
    const auto back = main.Await(resume.Execute(ResumeTrainingUseCase::ResumeTrainingProtocol::Create(5)));
    ASSERT_TRUE(back.IsSuccess());
    const auto answer = Break(5);

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().BrokeCount(), Training::BrokeCount(5));
    EXPECT_EQ(answer.AsSuccess()->Result().Turns().front()->AttackerFighterID(),
              Domain::Fighter::FighterId(101))
        << "the rotation starts again at the first entry fighter";
}

}  // namespace
}  // namespace VRDA::UseCase::Training
