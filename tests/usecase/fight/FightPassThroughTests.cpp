/*
 * Describes three use cases as table entries and runs them through one parameterised test. An
 * entry sets the single repository call it expects, builds the use case and hands both to Run with
 * a check of the answered value. The refused flag goes to the prepared answer and to Run alike, so
 * the two agree on the outcome.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>
#include <vector>

#include "tests/usecase/PassThroughHarness.h"
#include "usecase/fight/GetFightSpeedUseCase.h"
#include "usecase/fight/GetTeamNumUseCase.h"
#include "usecase/fight/SetFightSpeedUseCase.h"

// The pass-through use cases of the fight speed and the default team number.
namespace VRDA::UseCase {
namespace {

using namespace PassThrough;
using Domain::System::Protocol;
using ::testing::_;
using ::testing::Return;

// Built on the first call and then kept, so the parameters, the names and the test body all index
// the same table.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"GetFightSpeed",
         [](Repositories& r, bool refused) {
             EXPECT_CALL(r.fights, GetFightSpeed()).WillOnce(Return(AnswerOf(refused, true)));
             Fight::GetFightSpeedUseCase useCase(r.fights);
             Run(r, refused, useCase, Protocol::Void(), [](bool fast) { EXPECT_TRUE(fast); });
         }},
        {"SetFightSpeed",
         [](Repositories& r, bool refused) {
             EXPECT_CALL(r.fights, SetFightSpeed(false)).WillOnce(Return(AnswerOf(refused, false)));
             Fight::SetFightSpeedUseCase useCase(r.fights);
             Run(r, refused, useCase, Fight::SetFightSpeedUseCase::SetFightSpeedProtocol::Create(false),
                 [](bool fast) { EXPECT_FALSE(fast); });
         }},
        {"GetTeamNum",
         [](Repositories& r, bool refused) {
             // The repository answers with a whole teams result; the use case must pick the
             // default number, 3, out of it.
             Domain::Team::GetFightTeamsResult teams;
             teams.SetDefaultTeamNumber(Domain::Team::TeamNumber(3));
             EXPECT_CALL(r.teams, GetFightTeams()).WillOnce(Return(AnswerOf(refused, teams)));
             Fight::GetTeamNumUseCase useCase(r.teams);
             Run(r, refused, useCase, Protocol::Void(),
                 [](Domain::Team::TeamNumber number) { EXPECT_EQ(number, Domain::Team::TeamNumber(3)); });
         }},
    };
    return cases;
}

class FightPassThroughs : public Suite {};

TEST_P(FightPassThroughs, AskTheRepositoryOnceAndAnswerWhatItAnswers) {
    const auto [index, refused] = GetParam();
    // The parameter carries an index, not the case; at() throws if it is out of range.
    Cases().at(index).run(repositories, refused);
}

INSTANTIATE_TEST_SUITE_P(, FightPassThroughs, Parameters(Cases()), NameOf(Cases()));

}  // namespace
}  // namespace VRDA::UseCase
