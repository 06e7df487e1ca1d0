/*
 * Checks the use cases that store a training team and a favorite team, both of which send one
 * update to the team repository and return its answer. As a table-driven suite it runs a row by
 * index, with a refused flag choosing between the repository's answers.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>
#include <vector>

#include "tests/usecase/PassThroughHarness.h"
#include "usecase/team/ManageFavoriteCardUseCase.h"
#include "usecase/team/ManageTrainingTeamUseCase.h"

// The pass-through use cases of the training and favorite teams.
namespace VRDA::UseCase {
namespace {

using namespace PassThrough;
using Domain::System::Protocol;
using ::testing::_;
using ::testing::Return;

// Being in an unnamed namespace, this table can share its name with the one in the story tests
// without a clash.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"ManageTrainingTeam",
         [](Repositories& r, bool refused) {
             // The argument is left open because only the forwarding matters in this suite.
             EXPECT_CALL(r.teams, UpdateTrainingTeam(_))
                 .WillOnce(Return(AnswerOf(refused, Domain::Team::UpdateTrainingTeamResult())));
             Team::ManageTrainingTeamUseCase useCase(r.teams);
             Run(r, refused, useCase, Team::ManageTrainingTeamProtocol(1, 101, 102, 103),
                 [](const auto& output) { EXPECT_TRUE(output.Teams().empty()); });
         }},
        {"ManageFavoriteCard",
         [](Repositories& r, bool refused) {
             EXPECT_CALL(r.teams, UpdateFavoriteCard(_))
                 .WillOnce(Return(AnswerOf(refused, Domain::Team::UpdateFavoriteCardResult())));
             Team::ManageFavoriteCardUseCase useCase(r.teams);
             // This output is the team pointer itself, not a result object, so an empty repository
             // result shows up as null.
             Run(r, refused, useCase, Team::ManageFavoriteCardProtocol({1, false}, {0, false}, {0, false}),
                 [](const auto& team) { EXPECT_EQ(team, nullptr); });
         }},
    };
    return cases;
}

class TeamPassThroughs : public Suite {};

TEST_P(TeamPassThroughs, AskTheRepositoryOnceAndAnswerWhatItAnswers) {
    const auto [index, refused] = GetParam();
    Cases().at(index).run(repositories, refused);
}

INSTANTIATE_TEST_SUITE_P(, TeamPassThroughs, Parameters(Cases()), NameOf(Cases()));

}  // namespace
}  // namespace VRDA::UseCase
