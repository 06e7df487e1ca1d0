/*
 * Covers the event use cases end to end against strict repository mocks: the unread flag of an
 * active event, and the intruder fight from looking at it to finishing, cancelling or retiring.
 * Finish and retire share a pattern: report to the event repository first, then refresh the player
 * header, whose outcome does not alter the answer. If the report fails, the refresh is skipped.
 * Input that breaks a value rule ends with E99999999 before a repository is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/event/IEvent.h"
#include "domain/event/IOutbreakFight.h"
#include "domain/system/handling/ErrorCode.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/story/MockEpisode.h"
#include "tests/support/fakes/story/MockStoryRepository.h"
#include "usecase/event/CancelOutbreakFightUseCase.h"
#include "usecase/event/FinishOutbreakFightUseCase.h"
#include "usecase/event/GetActiveEventUseCase.h"
#include "usecase/event/GetOutbreakFightUseCase.h"
#include "usecase/event/RetireOutbreakFightUseCase.h"
#include "usecase/event/StartOutbreakFightUseCase.h"

namespace VRDA::UseCase::Event {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Event = Domain::Event;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using Position = Domain::Fight::Position::IType;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::InSequence;
using ::testing::IsEmpty;
using ::testing::Return;
using ::testing::StrictMock;

// Bounds at the smallest and largest date keep the event open at whatever time the tests run.
std::shared_ptr<const Event::IActiveEvent> ActiveEventOf(int id) {
    return Event::ActiveEventFactory::Create(
        Event::EventId(id), Event::StartAt(Platform::DateTime::MinValue()),
        Event::EndAt(Platform::DateTime::MaxValue()), Event::EventType::ChallengerEvent, Event::Rank(3),
        Event::Point(120), Event::Point(200), std::nullopt, {}, Domain::ResourceCode("event"));
}

// The id is the one variable part. Stage and teams stay null, since the use cases are tested on
// passing the fight along and not on its contents.
std::shared_ptr<const Event::IOutbreakFight> IntruderFight(int id) {
    return Event::OutbreakFightFactory::CreateNew({
        .id = Domain::Fight::FightId(id),
        .key = Domain::Fight::FightHashKey("hash"),
        .type = Domain::Fight::Type::OutbreakBattle,
        .stage = nullptr,
        .consumedFp = Domain::Player::FP(2),
        .playerTeam = nullptr,
        .enemyTeam = nullptr,
        .recommendRank = Domain::Fighter::Rank(1),
        .fightLevel = Event::FightLevel(1),
        .playerAcquiredExp = Domain::Player::Exp(0),
        .fighterAcquiredExp = Domain::PlayableFighter::Exp(0),
        .fighterAcquiredFriendship = Domain::PlayableFighter::Friendship(0),
        .endAt = Event::OutbreakEndAt(Platform::DateTime::MaxValue()),
        .dropItems = {},
        .resourceCode = Domain::ResourceCode("intruder"),
    });
}

// Of the three points at the end, tests read 30 back as ChangePoint and 150 as TotalPoint. Being
// different, they expose a mix-up.
Event::OutbreakFightResult FinishedAttempt() {
    return Event::OutbreakFightResult({}, {}, {}, nullptr, false, false, {}, Event::Point(30),
                                      Event::Point(5), Event::Point(150));
}

// Each test gets fresh mocks. They are destroyed before main, in reverse order of declaration, and
// report calls that were expected but did not come.
struct EventUseCases : ::testing::Test {
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockEventRepository> events;
    StrictMock<Tests::Support::MockStoryRepository> stories;
    StrictMock<Tests::Support::MockPlayerRepository> players;

    template <class Answer>
    static void ExpectCode(const Answer& answer, Code code) {
        // Returns from this helper alone when the answer is a success, which keeps the next line
        // from reading a failure that is not there.
        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), code);
    }
};

TEST_F(EventUseCases, AnEventIsUnreadWhenAnyOfItsEpisodesIsNew) {
    using State = Domain::Story::State;
    struct Case {
        std::vector<State> states;
        bool unread;
    };
    // The rows pin the rule down from several sides: no episodes give false, Unopened is not the
    // same as New, and a single New among other states is enough for true.
    const Case cases[] = {{{}, false},
                          {{State::Read, State::Read}, false},
                          {{State::Unopened, State::Unopened}, false},
                          {{State::Read, State::New, State::Unopened}, true}};
    for (const auto& c : cases) {
        const auto event = ActiveEventOf(4);
        Domain::Story::FindEpisodesByEventIdResult episodes;
        std::vector<std::shared_ptr<const Domain::Story::IEpisode>> list;
        for (const auto state : c.states) {
            // Ids follow the position in the list: the argument is evaluated before the push, so
            // the first episode gets 0.
            list.push_back(Tests::Support::MockEpisode::WithId(static_cast<int>(list.size()), state));
        }
        episodes.SetEpisodes(list);
        // The mocks live through the four rounds, and each round adds an expectation with the same
        // id. The newest is tried first, so a round is answered with its own event and episodes.
        EXPECT_CALL(events, FindActiveEventById(Event::EventId(4))).WillOnce(Return(Answers::Ok(event)));
        EXPECT_CALL(stories, FindEpisodesByEventId(Event::EventId(4)))
            .WillOnce(Return(Answers::Ok(episodes)));

        GetActiveEventUseCase useCase(events, stories);
        const auto answer = main.Await(useCase.Execute(GetActiveEventProtocol::Create(4)));

        ASSERT_TRUE(answer.IsSuccess());
        // Compares addresses, so the event created in this round has to come back and not one from
        // an earlier round.
        EXPECT_EQ(answer.AsSuccess()->Result().ActiveEvent(), event);
        EXPECT_EQ(answer.AsSuccess()->Result().IsUnread(), c.unread) << list.size() << " episodes";
    }
}

TEST_F(EventUseCases, WithoutTheEventItsEpisodesAreNotAskedFor) {
    EXPECT_CALL(events, FindActiveEventById(_))
        .WillOnce(Return(Answers::Fail<Tests::Support::MockEventRepository::ActiveEvent>(Code(10000404))));
    // With no expectation on stories, an episode query after the failed event lookup would be
    // reported by the strict mock.
    GetActiveEventUseCase useCase(events, stories);
    ExpectCode(main.Await(useCase.Execute(GetActiveEventProtocol::Create(4))), Code(10000404));
}

// Look at the intruder fight, start an attempt, report it, and at the end give the fight up.
TEST_F(EventUseCases, AnIntruderFightIsLookedAtStartedFinishedAndRetired) {
    // Both fights carry id 77 but are separate objects. The pointer comparisons at the end can
    // therefore tell whether the answer came from the look or from the start.
    const auto current = IntruderFight(77);
    const auto attempt = IntruderFight(77);
    Event::StartOutBreakFightResult started;
    started.SetOutbreakFight(attempt);
    const auto finished = FinishedAttempt();
    {
        // Ties the calls to both mocks into one order, so a header refresh that came before the
        // report it belongs to would fail.
        InSequence lifeCycle;
        EXPECT_CALL(events, GetOutbreakFightByEventId(Event::EventId(4)))
            .WillOnce(Return(Answers::Ok(current)));
        EXPECT_CALL(events, StartOutbreakFight(Event::EventId(4), Domain::Team::TeamNumber(2)))
            .WillOnce(Return(Answers::Ok(started)));
        // ElementsAre also compares the order: the enemies must arrive as the caller listed them,
        // second before leader, without sorting. The leader with 0 hit points has to be kept,
        // since 0 is a valid value and tells that the enemy is beaten.
        EXPECT_CALL(
            events,
            FinishOutbreakFight(
                false,
                ElementsAre(Event::IRepository::EnemyStatus(Position::EnemySecond, Domain::Fighter::HP(40)),
                            Event::IRepository::EnemyStatus(Position::EnemyLeader, Domain::Fighter::HP(0))),
                ElementsAre(Domain::Fighter::FighterId(103))))
            .WillOnce(Return(Answers::Ok(finished)));
        // The header is read once after the finish and once more after the retirement. The player
        // it answers appears in neither result; what is tested is that the read takes place.
        EXPECT_CALL(players, GetHeaderInfoRefresh())
            .WillOnce(Return(Answers::Ok(
                std::shared_ptr<const Domain::Player::IPlayer>(Tests::Support::MockPlayer::WithExp(10)))));
        EXPECT_CALL(events, RetireOutbreakFight(Event::EventId(4)))
            .WillOnce(Return(Answers::Ok(Domain::Player::FP(6))));
        EXPECT_CALL(players, GetHeaderInfoRefresh())
            .WillOnce(Return(Answers::Ok(
                std::shared_ptr<const Domain::Player::IPlayer>(Tests::Support::MockPlayer::WithExp(10)))));
    }

    // The four use cases run before the first assertion. A failing ASSERT in between would end the
    // test early and add reports about calls that had no chance to happen.
    GetOutbreakFightUseCase look(events);
    const auto looked = main.Await(look.Execute(GetOutbreakFightProtocol::Create(4)));
    StartOutbreakFightUseCase start(events);
    const auto begun = main.Await(start.Execute(StartOutbreakFightProtocol::Create(4, 2)));
    FinishOutbreakFightUseCase finish(events, players);
    // Raw pairs and numbers go in, and the use case turns them into the typed values expected
    // above: 40 becomes HP(40) at EnemySecond, 103 becomes FighterId(103).
    const auto reported = main.Await(finish.Execute(FinishOutbreakFightProtocol::Create(
        false, {{Position::EnemySecond, 40}, {Position::EnemyLeader, 0}}, {103})));
    RetireOutbreakFightUseCase retire(events, players);
    const auto retired = main.Await(retire.Execute(RetireOutbreakFightProtocol::Create(4)));

    ASSERT_TRUE(looked.IsSuccess());
    EXPECT_EQ(looked.AsSuccess()->Result(), current);
    ASSERT_TRUE(begun.IsSuccess());
    EXPECT_EQ(begun.AsSuccess()->Result().OutbreakFight(), attempt);
    ASSERT_TRUE(reported.IsSuccess());
    EXPECT_EQ(reported.AsSuccess()->Result().TotalPoint(), Event::Point(150));
    ASSERT_TRUE(retired.IsSuccess());
    // The answer of a retirement is the FP value the event repository returned, not something
    // taken from the refreshed player.
    EXPECT_EQ(retired.AsSuccess()->Result(), Domain::Player::FP(6));
}

TEST_F(EventUseCases, ACancelledAttemptAnswersTheIntruderFightAfterwards) {
    const auto after = IntruderFight(77);
    // The players mock gets no expectation: cancelling, unlike finishing and retiring, does not
    // refresh the header.
    EXPECT_CALL(events, CancelOutbreakFight(Event::EventId(4))).WillOnce(Return(Answers::Ok(after)));
    CancelOutbreakFightUseCase useCase(events);
    const auto answer = main.Await(useCase.Execute(CancelOutbreakFightProtocol::Create(4)));
    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result(), after);
}

// The server has accepted the finish or the retirement: a header that cannot be read afterwards
// must not make the player repeat them.
TEST_F(EventUseCases, AFinishedOrRetiredIntruderFightIsAnsweredWhenTheHeaderCannotBeReadAgain) {
    // Empty enemy and fighter lists are valid input and are sent as they are.
    EXPECT_CALL(events, FinishOutbreakFight(true, IsEmpty(), IsEmpty()))
        .WillOnce(Return(Answers::Ok(FinishedAttempt())));
    EXPECT_CALL(events, RetireOutbreakFight(_)).WillOnce(Return(Answers::Ok(Domain::Player::FP(0))));
    // Two WillOnce actions mean exactly two calls, used in order. The finish meets an ordinary
    // failure, the retirement a task that faults with an exception, so both ways of failing have
    // to be swallowed. Swapping the use cases below would swap what they meet.
    EXPECT_CALL(players, GetHeaderInfoRefresh())
        .WillOnce(Return(Answers::Fail<Tests::Support::MockPlayerRepository::Player>(Code(10000503))))
        .WillOnce(Return(Answers::Throw<Tests::Support::MockPlayerRepository::Player>(
            std::make_exception_ptr(Platform::InvalidOperationException("no rank row")))));

    FinishOutbreakFightUseCase finish(events, players);
    const auto reported = main.Await(finish.Execute(FinishOutbreakFightProtocol::Create(true, {}, {})));
    RetireOutbreakFightUseCase retire(events, players);
    const auto retired = main.Await(retire.Execute(RetireOutbreakFightProtocol::Create(4)));

    ASSERT_TRUE(reported.IsSuccess());
    // The points come from the finish answer itself, so they are there even though the header read
    // failed.
    EXPECT_EQ(reported.AsSuccess()->Result().ChangePoint(), Event::Point(30));
    ASSERT_TRUE(retired.IsSuccess());
    // A value of 0 is a regular answer and must still count as success.
    EXPECT_EQ(retired.AsSuccess()->Result(), Domain::Player::FP(0));
}

TEST_F(EventUseCases, AFailedFinishOrRetirementIsAnsweredWithoutReadingTheHeader) {
    // Nothing is expected on players, so a header refresh after either failure is reported. The
    // finish fails in the unexpected way and the retirement with a numbered code, and both have to
    // reach the caller as they are.
    EXPECT_CALL(events, FinishOutbreakFight(_, _, _))
        .WillOnce(Return(Answers::Unexpected<Event::OutbreakFightResult>()));
    EXPECT_CALL(events, RetireOutbreakFight(_))
        .WillOnce(Return(Answers::Fail<Domain::Player::FP>(Code(21000000))));

    FinishOutbreakFightUseCase finish(events, players);
    ExpectCode(main.Await(finish.Execute(FinishOutbreakFightProtocol::Create(true, {}, {}))),
               ErrorCode::E99999999);
    RetireOutbreakFightUseCase retire(events, players);
    ExpectCode(main.Await(retire.Execute(RetireOutbreakFightProtocol::Create(4))), Code(21000000));
}

// No expectation is set at all, so each of the three calls has to be turned down before it reaches
// a repository. Team numbers 0 and 5 are refused, while the life cycle test gets through with 2.
TEST_F(EventUseCases, ABadTeamNumberOrANegativeHitPointSendsNothing) {
    StartOutbreakFightUseCase start(events);
    ExpectCode(main.Await(start.Execute(StartOutbreakFightProtocol::Create(4, 0))), ErrorCode::E99999999);
    ExpectCode(main.Await(start.Execute(StartOutbreakFightProtocol::Create(4, 5))), ErrorCode::E99999999);
    FinishOutbreakFightUseCase finish(events, players);
    // The first enemy is valid with 10 hit points; the -1 of the second is enough to refuse the
    // whole report. Nothing is sent in part, and the header is not refreshed either.
    ExpectCode(main.Await(finish.Execute(FinishOutbreakFightProtocol::Create(
                   true, {{Position::EnemyLeader, 10}, {Position::EnemyThird, -1}}, {}))),
               ErrorCode::E99999999);
}

}  // namespace
}  // namespace VRDA::UseCase::Event
