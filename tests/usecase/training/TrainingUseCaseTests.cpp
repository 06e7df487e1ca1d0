/*
 * Checks the training use cases from the list screen through start and resume to the single turns
 * of a run, with the repositories mocked. Tests script the answers, run a use case through
 * main.Await and compare the result with the objects they handed in. The run is shared by pointer,
 * so a target broken in one call of Break is still broken in the next, as long as the mock answers
 * the same run. The mocks are strict, so leaving out an expectation states that the call must not
 * happen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/event/IEvent.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "domain/training/TrainingFactory.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/campaign/MockCampaignRepository.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/training/MockTrainingRepository.h"
#include "usecase/training/GetTrainingListInfoDataUseCase.h"
#include "usecase/training/StartTrainingUseCase.h"
#include "usecase/training/TrainingPassThroughUseCases.h"
#include "usecase/training/TrainingUseCase.h"

namespace VRDA::UseCase::Training {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Training = Domain::Training;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;
using Tests::Support::MockPlayableFighter;

using RunPtr = std::shared_ptr<Training::ITraining>;

// A run of training 5 by fighters 101, 102 and 103, with a drop for each of its ten targets.
RunPtr RunOf(int id = 5, int broken = 0, bool ongoing = true) {
    // Ten rewards are numbered from 1, each with a single card of the same number. The turn test
    // relies on this when it expects one card for every target.
    std::vector<std::shared_ptr<const Training::IReward>> rewards;
    for (int seq = 1; seq <= 10; ++seq) {
        rewards.push_back(
            Training::RewardFactory::Create(Training::RewardSeq(seq), {Domain::Card::CardId(seq)}, {}));
    }
    // The three parameters select the case: RunOf(5, 4) is a run with four targets already broken,
    // and RunOf(5, 0, false) is a suspended one. Everything else is fixed, including the entry
    // order 101, 102, 103 that the fighter lookup and the rotation are checked against.
    return Training::TrainingFactory::Create({
        .id = Training::TrainingId(id),
        .hash = Training::Hash("hash"),
        .name = Training::Name("training"),
        .difficultly = Training::Difficulty::IType::Easy,
        .consumedTP = Domain::Player::TP(10),
        .status = Training::State::New,
        .trainingType = Training::TrainingType::Daily,
        .isOngoing = ongoing,
        .playerAcquiredExp = Domain::Player::Exp(0),
        .fighterAcquiredExp = Domain::PlayableFighter::Exp(0),
        .fighterAcquiredFriendship = Domain::PlayableFighter::Friendship(0),
        .teamNumber = Domain::Team::TeamNumber(1),
        .entry = {Domain::Fighter::FighterId(101), Domain::Fighter::FighterId(102),
                  Domain::Fighter::FighterId(103)},
        .breakedTargetCount = Training::BrokeCount(broken),
        .rewards = std::move(rewards),
        .resourceCode = Domain::ResourceCode("training"),
    });
}

// Start and end are the limits of DateTime, so tests differ only in id and type and need no clock.
std::shared_ptr<const Domain::Event::IEvent> EventOf(int id, Domain::Event::EventType type) {
    return Domain::Event::EventFactory::Create(
        Domain::Event::EventId(id), Domain::Event::StartAt(Platform::DateTime::MinValue()),
        Domain::Event::EndAt(Platform::DateTime::MaxValue()), type, Domain::ResourceCode("event"));
}

// Holds the repositories that the use cases receive by constructor. They belong to the fixture and
// outlive the use cases, which are locals of a test or of Break. Unmet expectations are reported
// when the mocks are destroyed at the end of the test.
struct TrainingUseCases : ::testing::Test {
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockTrainingRepository> trainings;
    StrictMock<Tests::Support::MockEventRepository> events;
    StrictMock<Tests::Support::MockCampaignRepository> campaigns;
    StrictMock<Tests::Support::MockPlayableFighterRepository> fighters;
    StrictMock<Tests::Support::MockPlayerRepository> players;

    // Ok is given a pointer to the interface, not to the mock class, to match the result type in
    // the signature.
    Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Player::IPlayer>>> Header() {
        return Answers::Ok(
            std::shared_ptr<const Domain::Player::IPlayer>(Tests::Support::MockPlayer::WithExp(10)));
    }

    // When the answer is a success, the assertion returns before the failure is read. It ends this
    // helper only, so later lines of the test still run.
    template <class Answer>
    static void ExpectCode(const Answer& answer, Code code) {
        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), code);
    }

    // Plays one turn. The use case is thrown away afterwards, so ten calls in a row reach ten
    // broken targets only because the count is kept in the run that the repository answers.
    Domain::System::IResult<TrainingUseCaseOutput> Break(int trainingId) {
        TrainingUseCase useCase(trainings);
        return main.Await(useCase.Execute(TrainingUseCase::TrainingProtocol::Create(trainingId)));
    }
};

TEST_F(TrainingUseCases, TheListAsksForTheStandingInTheFirstChallengerEventOnly) {
    Training::GetTraingListInfoResult list;
    list.SetTrainings({RunOf()});
    Domain::Event::FetchOpenEventsResult open;
    // The drop event comes first and two challenger events follow, so neither taking the first
    // event of the list nor taking the last challenger event would pass. Event 7 is the one to be
    // picked.
    open.SetEvents({EventOf(3, Domain::Event::EventType::DropEvent),
                    EventOf(7, Domain::Event::EventType::ChallengerEvent),
                    EventOf(8, Domain::Event::EventType::ChallengerEvent)});
    const auto standing = Domain::Event::ActiveEventFactory::Create(
        Domain::Event::EventId(7), Domain::Event::StartAt(Platform::DateTime::MinValue()),
        Domain::Event::EndAt(Platform::DateTime::MaxValue()), Domain::Event::EventType::ChallengerEvent,
        Domain::Event::Rank(1), Domain::Event::Point(0), Domain::Event::Point(0), std::nullopt, {},
        Domain::ResourceCode("event"));
    {
        // The standing has to come last, because its event id is known only once the open events
        // have been read.
        InSequence steps;
        EXPECT_CALL(trainings, GetTraingListInfo()).WillOnce(Return(Answers::Ok(list)));
        EXPECT_CALL(events, FetchOpenEvents()).WillOnce(Return(Answers::Ok(open)));
        EXPECT_CALL(campaigns, FetchOpenCampaigns())
            .WillOnce(Return(Answers::Ok(Domain::Campaign::FetchOpenCampaignsResult())));
        // Only id 7 is expected. Asking for event 8 as well, or for the drop event 3, would fail
        // on the strict mock.
        EXPECT_CALL(events, FindActiveEventById(Domain::Event::EventId(7)))
            .WillOnce(Return(Answers::Ok(standing)));
    }

    GetTrainingListInfoDataUseCase useCase(trainings, events, campaigns);
    const auto answer = main.Await(useCase.Execute(Protocol::Void()));

    ASSERT_TRUE(answer.IsSuccess());
    // The lists are handed through unchanged, in the order the repositories gave them.
    EXPECT_EQ(answer.AsSuccess()->Result().Trainings(), list.Trainings());
    EXPECT_EQ(answer.AsSuccess()->Result().Events(), open.Events());
    EXPECT_EQ(answer.AsSuccess()->Result().ActiveEvent(), standing);
}

TEST_F(TrainingUseCases, WithoutAChallengerEventTheListHasNoStanding) {
    Domain::Event::FetchOpenEventsResult open;
    // With a drop event alone there is no id to look up. FindActiveEventById has no expectation
    // here, so calling it would fail the test.
    open.SetEvents({EventOf(3, Domain::Event::EventType::DropEvent)});
    EXPECT_CALL(trainings, GetTraingListInfo())
        .WillOnce(Return(Answers::Ok(Training::GetTraingListInfoResult())));
    EXPECT_CALL(events, FetchOpenEvents()).WillOnce(Return(Answers::Ok(open)));
    EXPECT_CALL(campaigns, FetchOpenCampaigns())
        .WillOnce(Return(Answers::Ok(Domain::Campaign::FetchOpenCampaignsResult())));

    GetTrainingListInfoDataUseCase useCase(trainings, events, campaigns);
    const auto answer = main.Await(useCase.Execute(Protocol::Void()));

    ASSERT_TRUE(answer.IsSuccess());
    // A missing standing is a null pointer inside a success, so a reader of the output has to
    // check it before use.
    EXPECT_EQ(answer.AsSuccess()->Result().ActiveEvent(), nullptr);
}

TEST_F(TrainingUseCases, TheListStopsAtTheFirstFailedRead) {
    // Nothing is expected from events or campaigns, so the use case must return after this failure
    // without starting the other reads. The code comes back as the repository gave it.
    EXPECT_CALL(trainings, GetTraingListInfo())
        .WillOnce(Return(Answers::Fail<Training::GetTraingListInfoResult>(Code(10000500))));
    GetTrainingListInfoDataUseCase useCase(trainings, events, campaigns);
    ExpectCode(main.Await(useCase.Execute(Protocol::Void())), Code(10000500));
}

// Builds the answer of the fighters repository. The order of ids is kept, because the test
// compares this list with the one in the use case's answer.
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
        // Puts the three calls in order. The fighters cannot be asked for earlier, as their ids
        // are taken from the run that Start answers.
        InSequence steps;
        EXPECT_CALL(trainings, Start(Training::TrainingId(5), Domain::Team::TeamNumber(2)))
            .WillOnce(Return(Answers::Ok(run)));
        // The request holds no fighter ids, only training 5 and team 2. The three ids expected
        // here come from the entry of the run, and their order must be kept.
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
    // Start may be called once, and the first request uses that call. Its refusal comes back with
    // the server's code, and no fighters or header are read.
    EXPECT_CALL(trainings, Start(_, _)).WillOnce(Return(Answers::Fail<RunPtr>(ErrorCode::E21010001)));
    StartTrainingUseCase useCase(trainings, fighters, players);
    ExpectCode(main.Await(useCase.Execute(StartTrainingUseCase::TrainingStartProtocol::Create(5, 1))),
               ErrorCode::E21010001);
    // Team 5 must fail without reaching the repository, since a second call of Start would exceed
    // the expectation. This code comes from the use case itself.
    ExpectCode(main.Await(useCase.Execute(StartTrainingUseCase::TrainingStartProtocol::Create(5, 5))),
               ErrorCode::E99999999);
}

// The server has started the run and taken its training points: the start stands.
TEST_F(TrainingUseCases, AStartedRunIsAnsweredWhenTheReadsAfterItFail) {
    const auto run = RunOf();
    EXPECT_CALL(trainings, Start(_, _)).WillOnce(Return(Answers::Ok(run)));
    // The two reads fail with different codes, and both calls are required. A use case that gave
    // up after the first failure would leave the header expectation unmet.
    EXPECT_CALL(fighters, FindByIds(_))
        .WillOnce(Return(Answers::Fail<Domain::PlayableFighter::FindByIdsResult>(Code(10000500))));
    EXPECT_CALL(players, GetHeaderInfoRefresh())
        .WillOnce(Return(Answers::Fail<Tests::Support::MockPlayerRepository::Player>(Code(10000501))));

    StartTrainingUseCase useCase(trainings, fighters, players);
    const auto answer =
        main.Await(useCase.Execute(StartTrainingUseCase::TrainingStartProtocol::Create(5, 1)));

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().Training(), run);
    // A caller must be able to show a started run without fighters, since this list is empty when
    // the lookup fails.
    EXPECT_TRUE(answer.AsSuccess()->Result().Fighters().empty());
}

TEST_F(TrainingUseCases, TenTurnsBreakTheTenTargetsOfTheRunAndTheEleventhFails) {
    const auto run = RunOf();
    // The lambda makes a new answer for each call but always around the same run, which is what
    // lets the count grow. The total of 11 includes the last turn, so the run is fetched even when
    // nothing is left to break.
    EXPECT_CALL(trainings, Fetch()).Times(11).WillRepeatedly([run] { return Answers::Ok(run); });

    for (int count = 1; count <= 10; ++count) {
        const auto answer = Break(5);
        ASSERT_TRUE(answer.IsSuccess()) << count;
        const auto& output = answer.AsSuccess()->Result();
        // Each turn breaks exactly one target: the first call answers 1 and the tenth answers 10.
        EXPECT_EQ(output.BrokeCount(), Training::BrokeCount(count));
        EXPECT_FALSE(output.Turns().empty());
        // Stops the test here if there are no drops, because the next line dereferences the
        // pointer.
        ASSERT_NE(output.Drops(), nullptr);
        EXPECT_EQ(output.Drops()->DropCardNum(), Training::DropCardNum(1)) << "the drop of target " << count;
    }
    // The run has ten rewards and ten broken targets by now, so another turn fails, and the count
    // must stay at 10 instead of going to 11.
    ExpectCode(Break(5), ErrorCode::E99999999);
    EXPECT_EQ(run->BreakedTargetCount(), Training::BrokeCount(10));
}

TEST_F(TrainingUseCases, AnotherTrainingASuspendedRunOrNoRunHasNothingToBreak) {
    // Three targets are broken beforehand, so a run that was reset and a run that was advanced
    // would both show up as a count other than 3.
    const auto run = RunOf(5, 3);
    const auto suspended = RunOf(5, 0, false);
    // The answers are used in this order, one for each call of Break below: a run of another
    // training, a suspended run, and a success holding a null pointer.
    EXPECT_CALL(trainings, Fetch())
        .WillOnce([run] { return Answers::Ok(run); })
        .WillOnce([suspended] { return Answers::Ok(suspended); })
        .WillOnce([] { return Answers::Ok(RunPtr()); });

    // Training 6 is asked for while the repository holds a run of training 5. The ids are compared
    // before anything is changed, so the count remains 3.
    ExpectCode(Break(6), ErrorCode::E99999999);
    EXPECT_EQ(run->BreakedTargetCount(), Training::BrokeCount(3)) << "the run is left as it was";
    ExpectCode(Break(5), ErrorCode::E99999999);
    ExpectCode(Break(5), ErrorCode::E99999999);
}

TEST_F(TrainingUseCases, AResumedRunGoesOnFromTheServersCount) {
    // Four targets are broken already, so the next turn has to answer 5. Starting again from zero
    // would answer 1.
    const auto resumed = RunOf(5, 4);
    EXPECT_CALL(trainings, Resume(Training::TrainingId(5))).WillOnce(Return(Answers::Ok(resumed)));
    // The same object is answered by Resume and by Fetch. The resuming use case and the one inside
    // Break share nothing but the repository.
    EXPECT_CALL(trainings, Fetch()).WillOnce(Return(Answers::Ok(resumed)));

    ResumeTrainingUseCase resume(trainings);
    const auto back = main.Await(resume.Execute(ResumeTrainingUseCase::ResumeTrainingProtocol::Create(5)));
    ASSERT_TRUE(back.IsSuccess());
    const auto answer = Break(5);

    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result().BrokeCount(), Training::BrokeCount(5));
    // The attacker does not follow from the number of broken targets: counting four turns on
    // through three fighters would give 4 mod 3 = 1, which is fighter 102. After a resume it is
    // 101 again.
    EXPECT_EQ(answer.AsSuccess()->Result().Turns().front()->AttackerFighterID(),
              Domain::Fighter::FighterId(101))
        << "the rotation starts again at the first entry fighter";
}

}  // namespace
}  // namespace VRDA::UseCase::Training
