/*
 * Runs each listed use case through the shared pass-through harness, once per parameter, where a
 * parameter pairs a position in the case table with whether the repository refuses. A table entry
 * sets the one repository call it expects, builds the use case and leaves execution and judgement
 * to Run. The last argument of Run inspects the output.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>
#include <vector>

#include "tests/usecase/PassThroughHarness.h"
#include "usecase/event/CancelOutbreakFightUseCase.h"
#include "usecase/event/GetOutbreakFightUseCase.h"
#include "usecase/event/GetRankingRewardUseCase.h"
#include "usecase/event/GetRankingUseCase.h"
#include "usecase/event/StartOutbreakFightUseCase.h"

// The pass-through use cases of the event ranking, its rewards and the intruder fight.
namespace VRDA::UseCase {
namespace {

using namespace PassThrough;
using Domain::System::Protocol;
using ::testing::_;
using ::testing::Return;

// The local static is built on the first call and the same vector is returned afterwards, so the
// indexes in the parameters, the test names and the lookup in the test body agree. A new case
// needs just a new entry here.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"GetRanking",
         [](Repositories& r, bool refused) {
             // The expectation has to come before Run, which executes the use case. The default
             // result carries a null ranking, which the check then finds in the output.
             EXPECT_CALL(r.events, FindActiveEventAndRankingById(Domain::Event::EventId(4)))
                 .WillOnce(Return(AnswerOf(refused, Domain::Event::FindActiveEventAndRankingByIdResult())));
             Event::GetRankingUseCase useCase(r.events);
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
             EXPECT_CALL(r.events, GetOutbreakFightByEventId(Domain::Event::EventId(4)))
                 .WillOnce(Return(AnswerOf(refused, Tests::Support::MockEventRepository::OutbreakFight())));
             // The answer here is a bare pointer to the fight and not a result object, so the
             // check looks at null directly.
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
             // The protocol takes two plain numbers, 4 and 2. They differ, so handing them on in
             // swapped order would not match this expectation.
             EXPECT_CALL(r.events, StartOutbreakFight(Domain::Event::EventId(4), Domain::Team::TeamNumber(2)))
                 .WillOnce(Return(AnswerOf(refused, Domain::Event::StartOutBreakFightResult())));
             Event::StartOutbreakFightUseCase useCase(r.events);
             Run(r, refused, useCase, Event::StartOutbreakFightProtocol::Create(4, 2),
                 [](const auto& output) { EXPECT_EQ(output.FighterCards().Count(), 0U); });
         }},
    };
    return cases;
}

// Parameters are bound to a fixture class by name, so this table needs a class of its own on top
// of the shared suite.
class EventPassThroughs : public Suite {};

TEST_P(EventPassThroughs, AskTheRepositoryOnceAndAnswerWhatItAnswers) {
    const auto [index, refused] = GetParam();
    // at() throws on an index outside the table instead of reading past it.
    Cases().at(index).run(repositories, refused);
}

// The empty first argument leaves the test names without an instantiation prefix.
INSTANTIATE_TEST_SUITE_P(, EventPassThroughs, Parameters(Cases()), NameOf(Cases()));

}  // namespace
}  // namespace VRDA::UseCase
