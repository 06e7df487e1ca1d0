/*
 * Runs thin training use cases against mocked repositories from one table. An entry expects a
 * single repository call, builds its use case and hands it to Run() together with a protocol and a
 * check of the answered value. The parameterised test at the end picks an entry by index and tells
 * it whether the repository refuses, so success and refusal share the same entry.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>
#include <vector>

#include "tests/usecase/PassThroughHarness.h"
#include "usecase/training/TrainingPassThroughUseCases.h"

// The pass-through use cases of the training run and its speed.
namespace VRDA::UseCase {
namespace {

using namespace PassThrough;
using Domain::System::Protocol;
using ::testing::_;
using ::testing::Return;

// The table is a function-local static, built once at first use, so the test body and the
// instantiation index the same list.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"NotifyTrainingProgress",
         [](Repositories& r, bool refused) {
             // WillOnce without Times requires exactly one call. Progress() takes no argument, so
             // the 5 in the protocol does not reach the repository.
             EXPECT_CALL(r.trainings, Progress())
                 .WillOnce(Return(AnswerOf(refused, Domain::Event::EventId(0))));
             Training::NotifyTrainingProgressUseCase useCase(r.trainings);
             Run(r, refused, useCase, Training::NotifyTrainingProgressUseCase::TrainingProtocol::Create(5),
                 [](Domain::Event::EventId id) {
                     EXPECT_EQ(id, Domain::Event::EventId(0)) << "no intruder";
                 });
         }},
        {"SuspendTraining",
         [](Repositories& r, bool refused) {
             // Here the id does travel on: the protocol's 5 must arrive as the training id. The
             // answer carries no training, and the check wants that null passed through as it is.
             EXPECT_CALL(r.trainings, Suspend(Domain::Training::TrainingId(5)))
                 .WillOnce(Return(AnswerOf(refused, PassThrough::NoTraining())));
             Training::SuspendTrainingUseCase useCase(r.trainings);
             Run(r, refused, useCase, Training::SuspendTrainingUseCase::SuspendTrainingProtocol::Create(5),
                 [](const auto& training) { EXPECT_EQ(training, nullptr); });
         }},
        {"ResumeTraining",
         [](Repositories& r, bool refused) {
             EXPECT_CALL(r.trainings, Resume(Domain::Training::TrainingId(5)))
                 .WillOnce(Return(AnswerOf(refused, PassThrough::NoTraining())));
             Training::ResumeTrainingUseCase useCase(r.trainings);
             Run(r, refused, useCase, Training::ResumeTrainingUseCase::ResumeTrainingProtocol::Create(5),
                 [](const auto& training) { EXPECT_EQ(training, nullptr); });
         }},
        {"RetireTraining",
         [](Repositories& r, bool refused) {
             // The other way round from suspending: nothing goes in, and the id of the training
             // comes back.
             EXPECT_CALL(r.trainings, Retire())
                 .WillOnce(Return(AnswerOf(refused, Domain::Training::TrainingId(5))));
             Training::RetireTrainingUseCase useCase(r.trainings);
             Run(r, refused, useCase, Protocol::Void(),
                 [](Domain::Training::TrainingId id) { EXPECT_EQ(id, Domain::Training::TrainingId(5)); });
         }},
        {"GetTrainingSpeed",
         [](Repositories& r, bool refused) {
             EXPECT_CALL(r.trainings, GetTrainingSpeed()).WillOnce(Return(AnswerOf(refused, true)));
             Training::GetTrainingSpeedUseCase useCase(r.trainings);
             Run(r, refused, useCase, Protocol::Void(), [](bool fast) { EXPECT_TRUE(fast); });
         }},
        {"SetTrainingSpeed",
         [](Repositories& r, bool refused) {
             // The flag is matched as an argument too, so a use case that dropped or flipped the
             // requested speed would fail.
             EXPECT_CALL(r.trainings, SetTrainingSpeed(true)).WillOnce(Return(AnswerOf(refused, true)));
             Training::SetTrainingSpeedUseCase useCase(r.trainings);
             Run(r, refused, useCase,
                 Training::SetTrainingSpeedUseCase::SetTrainingSpeedProtocol::Create(true),
                 [](bool fast) { EXPECT_TRUE(fast); });
         }},
    };
    return cases;
}

// An own class gives these cases their own suite name, which TEST_P and the instantiation below
// must both use.
class TrainingPassThroughs : public Suite {};

TEST_P(TrainingPassThroughs, AskTheRepositoryOnceAndAnswerWhatItAnswers) {
    // The parameter unpacks into the table index and the refusal flag; at() throws on an index
    // outside the table instead of reading past it.
    const auto [index, refused] = GetParam();
    Cases().at(index).run(repositories, refused);
}

// The empty first argument leaves the test names without an instantiation prefix.
INSTANTIATE_TEST_SUITE_P(, TrainingPassThroughs, Parameters(Cases()), NameOf(Cases()));

}  // namespace
}  // namespace VRDA::UseCase
