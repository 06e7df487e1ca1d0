/*
 * Runs fight, team and story use cases against mocked repositories, one table row for each. A row
 * prepares the answer, sets the expectation on the strict mock and then lets Run execute the use
 * case and judge the outcome. Most rows compare a simple or empty answer, while the episode rows
 * prepare a filled record and compare its list with the output. The suite macro supplies new
 * repositories to each test and runs the row once answered and once refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/fakes/story/MockEpisode.h"
#include "tests/usecase/PassThroughTable.h"
#include "usecase/fight/GetFightSpeedUseCase.h"
#include "usecase/fight/GetTeamNumUseCase.h"
#include "usecase/fight/SetFightSpeedUseCase.h"
#include "usecase/story/FetchMainStoryChapterUseCase.h"
#include "usecase/story/FindEpisodesByChpterIdUseCase.h"
#include "usecase/story/FindEpisodesByEventIdUseCase.h"
#include "usecase/team/ManageFavoriteCardUseCase.h"
#include "usecase/team/ManageTrainingTeamUseCase.h"

// The fight, team and story use cases that hand one repository call through.
namespace VRDA::UseCase {
namespace {

using namespace PassThroughTable;
using Domain::System::Protocol;
using ::testing::_;
using ::testing::Return;

// The static table lives until the program ends, so the references that the suite takes to it
// while naming and running tests stay valid.
const std::vector<PassThrough>& PlayCases() {
    static const std::vector<PassThrough> cases{
        {"GetFightSpeed",
         [](Repositories& r, bool refused) {
             EXPECT_CALL(r.fights, GetFightSpeed()).WillOnce(Return(AnswerOf(refused, true)));
             Fight::GetFightSpeedUseCase useCase(r.fights);
             Run(r, refused, useCase, Protocol::Void(), [](bool fast) { EXPECT_TRUE(fast); });
         }},
        {"SetFightSpeed",
         [](Repositories& r, bool refused) {
             // Sending false here, with true in the row above, means that a use case answering a
             // fixed speed could not pass both rows.
             EXPECT_CALL(r.fights, SetFightSpeed(false)).WillOnce(Return(AnswerOf(refused, false)));
             Fight::SetFightSpeedUseCase useCase(r.fights);
             Run(r, refused, useCase, Fight::SetFightSpeedUseCase::SetFightSpeedProtocol::Create(false),
                 [](bool fast) { EXPECT_FALSE(fast); });
         }},
        {"GetTeamNum",
         [](Repositories& r, bool refused) {
             // Only the default team number is filled in. The use case has to pick this one field
             // out of the whole teams record, so the 3 set here is what the check expects as its
             // bare output.
             Domain::Team::GetFightTeamsResult teams;
             teams.SetDefaultTeamNumber(Domain::Team::TeamNumber(3));
             EXPECT_CALL(r.teams, GetFightTeams()).WillOnce(Return(AnswerOf(refused, teams)));
             Fight::GetTeamNumUseCase useCase(r.teams);
             Run(r, refused, useCase, Protocol::Void(),
                 [](Domain::Team::TeamNumber number) { EXPECT_EQ(number, Domain::Team::TeamNumber(3)); });
         }},
        {"FetchMainStoryChapter",
         [](Repositories& r, bool refused) {
             // The record is left empty, so the answered run shows that having no chapters is a
             // success with an empty list.
             EXPECT_CALL(r.stories, FetchAllMainStoryChapters())
                 .WillOnce(Return(AnswerOf(refused, Domain::Story::FetchAllMainStoryChaptersResult())));
             Story::FetchMainStoryChapterUseCase useCase(r.stories);
             Run(r, refused, useCase, Protocol::Void(),
                 [](const auto& output) { EXPECT_TRUE(output.MainStoryChapters().empty()); });
         }},
        {"FindEpisodesByChpterId",
         [](Repositories& r, bool refused) {
             Domain::Story::FindEpisodesByChapterIdResult found;
             // One episode is put in so that the comparison below is not between two empty lists.
             // The check captures a copy of the record, which keeps the expected list at hand when
             // Run calls it.
             found.SetEpisodes({Tests::Support::MockEpisode::WithId(1)});
             EXPECT_CALL(r.stories, FindEpisodesByChapterId(Domain::Story::ChapterId(12)))
                 .WillOnce(Return(AnswerOf(refused, found)));
             Story::FindEpisodesByChpterIdUseCase useCase(r.stories);
             Run(r, refused, useCase,
                 Story::FindEpisodesByChpterIdUseCase::FindEpisodesByChpterIdProtocol::Create(12),
                 [found](const auto& output) { EXPECT_EQ(output.Episodes(), found.Episodes()); });
         }},
        {"FindEpisodesByEventId",
         [](Repositories& r, bool refused) {
             Domain::Story::FindEpisodesByEventIdResult found;
             found.SetEpisodes({Tests::Support::MockEpisode::WithId(2)});
             // The raw 4 must reach the repository as an EventId, unlike the row above, where the
             // input becomes a ChapterId.
             EXPECT_CALL(r.stories, FindEpisodesByEventId(Domain::Event::EventId(4)))
                 .WillOnce(Return(AnswerOf(refused, found)));
             Story::FindEpisodesByEventIdUseCase useCase(r.stories);
             Run(r, refused, useCase,
                 Story::FindEpisodesByEventIdUseCase::FindEpisodesByEventIdProtocol::Create(4),
                 [found](const auto& output) { EXPECT_EQ(output.Episodes(), found.Episodes()); });
         }},
        {"ManageTrainingTeam",
         [](Repositories& r, bool refused) {
             // The wildcard accepts any argument. This row therefore covers the single call and
             // its answer, but not how 1, 101, 102 and 103 are arranged in the request.
             EXPECT_CALL(r.teams, UpdateTrainingTeam(_))
                 .WillOnce(Return(AnswerOf(refused, Domain::Team::UpdateTrainingTeamResult())));
             Team::ManageTrainingTeamUseCase useCase(r.teams);
             Run(r, refused, useCase, Team::ManageTrainingTeamProtocol(1, 101, 102, 103),
                 [](const auto& output) { EXPECT_TRUE(output.Teams().empty()); });
         }},
        {"ManageFavoriteCard",
         [](Repositories& r, bool refused) {
             // Again any request matches, so the card numbers and flags below are not compared;
             // the answered run only expects the default result to come out as a null team.
             EXPECT_CALL(r.teams, UpdateFavoriteCard(_))
                 .WillOnce(Return(AnswerOf(refused, Domain::Team::UpdateFavoriteCardResult())));
             Team::ManageFavoriteCardUseCase useCase(r.teams);
             Run(r, refused, useCase, Team::ManageFavoriteCardProtocol({1, false}, {0, false}, {0, false}),
                 [](const auto& team) { EXPECT_EQ(team, nullptr); });
         }},
    };
    return cases;
}

// Eight rows, each answered and refused, give 16 tests. A new row needs no other change, since the
// range is taken from the table's size.
VRDA_PASS_THROUGH_SUITE(PlayPassThroughs, PlayCases);

}  // namespace
}  // namespace VRDA::UseCase
