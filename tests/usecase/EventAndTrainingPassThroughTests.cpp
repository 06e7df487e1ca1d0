/*
 * Describes event and training use cases as table rows and runs them against mocked repositories.
 * A row sets one expectation, builds the use case on that mock, and passes it to Run with a
 * protocol and a check of the output. The expectation has to come before Run, because the mocks
 * are strict and fail on a call nobody announced. The suite macro at the end runs each row with
 * refused false and true; when it is true, AnswerOf drops the row's value and Run compares the
 * error code without calling the row's check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/usecase/PassThroughTable.h"
#include "usecase/event/CancelOutbreakFightUseCase.h"
#include "usecase/event/GetOutbreakFightUseCase.h"
#include "usecase/event/GetRankingRewardUseCase.h"
#include "usecase/event/GetRankingUseCase.h"
#include "usecase/event/StartOutbreakFightUseCase.h"
#include "usecase/training/TrainingPassThroughUseCases.h"

// The event and training use cases that hand one repository call through.
namespace VRDA::UseCase {
namespace {

using namespace PassThroughTable;
using Domain::System::Protocol;
using ::testing::_;
using ::testing::Return;

// The declared return type matters: it lets AnswerOf deduce a shared pointer to ITraining, where a
// bare nullptr would deduce std::nullptr_t and not fit the mock's answer.
std::shared_ptr<Domain::Training::ITraining> NoTraining() {
    return nullptr;
}

// The table is built on the first call and then shared. The suite calls this to count the rows, to
// name them and to run them, so an index must mean the same row each time.
const std::vector<PassThrough>& Cases() {
    static const std::vector<PassThrough> cases{
        {"GetRanking",
         [](Repositories& r, bool refused) {
             // The raw 4 given to Create below must arrive here as EventId(4). Another id, or a
             // second call, fails the test.
             EXPECT_CALL(r.events, FindActiveEventAndRankingById(Domain::Event::EventId(4)))
                 .WillOnce(Return(AnswerOf(refused, Domain::Event::FindActiveEventAndRankingByIdResult())));
             Event::GetRankingUseCase useCase(r.events);
             // The default result carries no ranking, so the answered run expects a null ranking
             // inside a success.
             Run(r, refused, useCase, Event::GetRankingProtocol::Create(4),
                 [](const auto& output) { EXPECT_EQ(output.Ranking(), nullptr); });
         }},
        {"GetRankingReward",
         [](Repositories& r, bool refused) {
             EXPECT_CALL(r.events, FindActiveEventAndRankingRewardsById(Domain::Event::EventId(4)))
                 .WillOnce(
                     Return(AnswerOf(refused, Domain::Event::FindActiveEventAndRankingRewardsByIdResult())));
             Event::GetRankingRewardUseCase useCase(r.events);
             Run(r, refused, useCase, Event::GetRankingRewardProtocol::Create(4),
                 [](const auto& output) { EXPECT_TRUE(output.RankingRewards().empty()); });
         }},
        {"GetOutbreakFight",
         [](Repositories& r, bool refused) {
             // The check below wants a null fight, so a missing fight has to travel through as a
             // success and not turn into a failure.
             EXPECT_CALL(r.events, GetOutbreakFightByEventId(Domain::Event::EventId(4)))
                 .WillOnce(Return(AnswerOf(refused, Tests::Support::MockEventRepository::OutbreakFight())));
             Event::GetOutbreakFightUseCase useCase(r.events);
             Run(r, refused, useCase, Event::GetOutbreakFightProtocol::Create(4),
                 [](const auto& fight) { EXPECT_EQ(fight, nullptr); });
         }},
        {"CancelOutbreakFight",
         [](Repositories& r, bool refused) {
             EXPECT_CALL(r.events, CancelOutbreakFight(Domain::Event::EventId(4)))
                 .WillOnce(Return(AnswerOf(refused, Tests::Support::MockEventRepository::OutbreakFight())));
             Event::CancelOutbreakFightUseCase useCase(r.events);
             Run(r, refused, useCase, Event::CancelOutbreakFightProtocol::Create(4),
                 [](const auto& fight) { EXPECT_EQ(fight, nullptr); });
         }},
        {"StartOutbreakFight",
         [](Repositories& r, bool refused) {
             // Create takes the event id first and the team number second. As 4 and 2 differ,
             // swapped inputs would miss this expectation.
             EXPECT_CALL(r.events, StartOutbreakFight(Domain::Event::EventId(4), Domain::Team::TeamNumber(2)))
                 .WillOnce(Return(AnswerOf(refused, Domain::Event::StartOutBreakFightResult())));
             Event::StartOutbreakFightUseCase useCase(r.events);
             Run(r, refused, useCase, Event::StartOutbreakFightProtocol::Create(4, 2),
                 [](const auto& output) { EXPECT_EQ(output.FighterCards().Count(), 0U); });
         }},
        {"NotifyTrainingProgress",
         [](Repositories& r, bool refused) {
             // Progress takes no argument, so the 5 in the protocol is not something this mock
             // sees; the row checks the one call and the id that comes back.
             EXPECT_CALL(r.trainings, Progress())
                 .WillOnce(Return(AnswerOf(refused, Domain::Event::EventId(0))));
             Training::NotifyTrainingProgressUseCase useCase(r.trainings);
             Run(r, refused, useCase, Training::NotifyTrainingProgressUseCase::TrainingProtocol::Create(5),
                 [](Domain::Event::EventId id) {
                     // An id of 0 is an ordinary answer here and arrives through the success path.
                     EXPECT_EQ(id, Domain::Event::EventId(0)) << "no intruder";
                 });
         }},
        {"SuspendTraining",
         [](Repositories& r, bool refused) {
             // The expected id matches the 5 handed to Create, while the answer is a null
             // training, which must still count as a success.
             EXPECT_CALL(r.trainings, Suspend(Domain::Training::TrainingId(5)))
                 .WillOnce(Return(AnswerOf(refused, NoTraining())));
             Training::SuspendTrainingUseCase useCase(r.trainings);
             Run(r, refused, useCase, Training::SuspendTrainingUseCase::SuspendTrainingProtocol::Create(5),
                 [](const auto& training) { EXPECT_EQ(training, nullptr); });
         }},
        {"ResumeTraining",
         [](Repositories& r, bool refused) {
             EXPECT_CALL(r.trainings, Resume(Domain::Training::TrainingId(5)))
                 .WillOnce(Return(AnswerOf(refused, NoTraining())));
             Training::ResumeTrainingUseCase useCase(r.trainings);
             Run(r, refused, useCase, Training::ResumeTrainingUseCase::ResumeTrainingProtocol::Create(5),
                 [](const auto& training) { EXPECT_EQ(training, nullptr); });
         }},
        {"RetireTraining",
         [](Repositories& r, bool refused) {
             // Retire takes no id, hence the void protocol. The 5 checked below can only have come
             // from the repository's answer.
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
             // The matcher pins the value sent and the Return pins the value answered; the check
             // at the end sees only the latter.
             EXPECT_CALL(r.trainings, SetTrainingSpeed(true)).WillOnce(Return(AnswerOf(refused, true)));
             Training::SetTrainingSpeedUseCase useCase(r.trainings);
             Run(r, refused, useCase,
                 Training::SetTrainingSpeedUseCase::SetTrainingSpeedProtocol::Create(true),
                 [](bool fast) { EXPECT_TRUE(fast); });
         }},
    };
    return cases;
}

// The macro calls its second argument, so it needs the function and not the table itself. Eleven
// rows give 22 tests, with names such as GetRanking_Answered and GetRanking_Refused; row names
// must therefore be unique and valid in a test name.
VRDA_PASS_THROUGH_SUITE(EventAndTrainingPassThroughs, Cases);

}  // namespace
}  // namespace VRDA::UseCase
