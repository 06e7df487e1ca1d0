#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "domain/system/Protocol.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/fight/MockFightRepository.h"
#include "tests/support/fakes/story/MockEpisode.h"
#include "tests/support/fakes/story/MockStoryRepository.h"
#include "tests/support/fakes/team/MockTeamRepository.h"
#include "tests/support/fakes/training/MockTrainingRepository.h"
#include "usecase/event/CancelOutbreakFightUseCase.h"
#include "usecase/event/GetOutbreakFightUseCase.h"
#include "usecase/event/GetRankingRewardUseCase.h"
#include "usecase/event/GetRankingUseCase.h"
#include "usecase/event/StartOutbreakFightUseCase.h"
#include "usecase/fight/GetFightSpeedUseCase.h"
#include "usecase/fight/GetTeamNumUseCase.h"
#include "usecase/fight/SetFightSpeedUseCase.h"
#include "usecase/story/FetchMainStoryChapterUseCase.h"
#include "usecase/story/FindEpisodesByChpterIdUseCase.h"
#include "usecase/story/FindEpisodesByEventIdUseCase.h"
#include "usecase/team/ManageFavoriteCardUseCase.h"
#include "usecase/team/ManageTrainingTeamUseCase.h"
#include "usecase/training/TrainingPassThroughUseCases.h"

// The use cases of fights, trainings, teams, events and story that hand one repository call
// through: each asks its repository once with the converted input, answers the repository's value
// (or the record built from it), and passes a failure on with its code.
namespace VRDA::UseCase {
namespace {

namespace Answers = Tests::Support::Answers;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using ::testing::_;
using ::testing::Return;
using ::testing::StrictMock;

const Code kRefused(10000409);

struct Repositories {
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockFightRepository> fights;
    StrictMock<Tests::Support::MockTeamRepository> teams;
    StrictMock<Tests::Support::MockStoryRepository> stories;
    StrictMock<Tests::Support::MockEventRepository> events;
    StrictMock<Tests::Support::MockTrainingRepository> trainings;
};

// What the repository answers: value, or the refusal.
template <class T>
Platform::Task<Domain::System::IResult<T>> AnswerOf(bool refused, T value) {
    return refused ? Answers::Fail<T>(kRefused) : Answers::Ok(std::move(value));
}

// Runs the use case and checks the answer: the refusal's code, or what check says of the output.
template <class UseCaseType, class Protocol, class Check>
void Run(Repositories& r, bool refused, UseCaseType& useCase, const Protocol& protocol, Check check) {
    const auto answer = r.main.Await(useCase.Execute(protocol));
    if (refused) {
        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), kRefused);
        EXPECT_EQ(answer.AsFailure()->Exception(), nullptr);
        return;
    }
    ASSERT_TRUE(answer.IsSuccess());
    check(answer.AsSuccess()->Result());
}

struct PassThrough {
    std::string name;
    std::function<void(Repositories&, bool refused)> run;
};

std::shared_ptr<Domain::Training::ITraining> NoTraining() {
    return nullptr;
}

const std::vector<PassThrough>& Cases() {
    static const std::vector<PassThrough> cases{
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
             Domain::Team::GetFightTeamsResult teams;
             teams.SetDefaultTeamNumber(Domain::Team::TeamNumber(3));
             EXPECT_CALL(r.teams, GetFightTeams()).WillOnce(Return(AnswerOf(refused, teams)));
             Fight::GetTeamNumUseCase useCase(r.teams);
             Run(r, refused, useCase, Protocol::Void(),
                 [](Domain::Team::TeamNumber number) { EXPECT_EQ(number, Domain::Team::TeamNumber(3)); });
         }},
        {"FetchMainStoryChapter",
         [](Repositories& r, bool refused) {
             EXPECT_CALL(r.stories, FetchAllMainStoryChapters())
                 .WillOnce(Return(AnswerOf(refused, Domain::Story::FetchAllMainStoryChaptersResult())));
             Story::FetchMainStoryChapterUseCase useCase(r.stories);
             Run(r, refused, useCase, Protocol::Void(),
                 [](const auto& output) { EXPECT_TRUE(output.MainStoryChapters().empty()); });
         }},
        {"FindEpisodesByChpterId",
         [](Repositories& r, bool refused) {
             Domain::Story::FindEpisodesByChapterIdResult found;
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
             EXPECT_CALL(r.stories, FindEpisodesByEventId(Domain::Event::EventId(4)))
                 .WillOnce(Return(AnswerOf(refused, found)));
             Story::FindEpisodesByEventIdUseCase useCase(r.stories);
             Run(r, refused, useCase,
                 Story::FindEpisodesByEventIdUseCase::FindEpisodesByEventIdProtocol::Create(4),
                 [found](const auto& output) { EXPECT_EQ(output.Episodes(), found.Episodes()); });
         }},
        {"GetRanking",
         [](Repositories& r, bool refused) {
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
             EXPECT_CALL(r.events, StartOutbreakFight(Domain::Event::EventId(4), Domain::Team::TeamNumber(2)))
                 .WillOnce(Return(AnswerOf(refused, Domain::Event::StartOutBreakFightResult())));
             Event::StartOutbreakFightUseCase useCase(r.events);
             Run(r, refused, useCase, Event::StartOutbreakFightProtocol::Create(4, 2),
                 [](const auto& output) { EXPECT_EQ(output.FighterCards().Count(), 0U); });
         }},
        {"NotifyTrainingProgress",
         [](Repositories& r, bool refused) {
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
             EXPECT_CALL(r.trainings, SetTrainingSpeed(true)).WillOnce(Return(AnswerOf(refused, true)));
             Training::SetTrainingSpeedUseCase useCase(r.trainings);
             Run(r, refused, useCase,
                 Training::SetTrainingSpeedUseCase::SetTrainingSpeedProtocol::Create(true),
                 [](bool fast) { EXPECT_TRUE(fast); });
         }},
        {"ManageTrainingTeam",
         [](Repositories& r, bool refused) {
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
             Run(r, refused, useCase, Team::ManageFavoriteCardProtocol({1, false}, {0, false}, {0, false}),
                 [](const auto& team) { EXPECT_EQ(team, nullptr); });
         }},
    };
    return cases;
}

class PlayPassThroughs : public ::testing::TestWithParam<std::tuple<std::size_t, bool>> {
protected:
    Repositories repositories;
};

TEST_P(PlayPassThroughs, AskTheRepositoryOnceAndAnswerWhatItAnswers) {
    const auto [index, refused] = GetParam();
    Cases().at(index).run(repositories, refused);
}

INSTANTIATE_TEST_SUITE_P(, PlayPassThroughs,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Cases().size()),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<std::size_t, bool>>& info) {
                             return Cases().at(std::get<0>(info.param)).name +
                                    (std::get<1>(info.param) ? "_Refused" : "_Answered");
                         });

}  // namespace
}  // namespace VRDA::UseCase
