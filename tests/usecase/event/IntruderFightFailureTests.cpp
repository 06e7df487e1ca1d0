/*
 * Checks what the cancel, finish, retire and start use cases of the intruder fight answer when a
 * step is refused or the header cannot be read. Each test sets the answers of the mocked events
 * and players repositories first, then runs Execute through main.Await and looks at the result.
 * The repository's answer to a finish or a retirement decides success; the header refresh after it
 * does not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/event/EventUseCaseFixture.h"
#include "usecase/event/CancelOutbreakFightUseCase.h"
#include "usecase/event/FinishOutbreakFightUseCase.h"
#include "usecase/event/RetireOutbreakFightUseCase.h"
#include "usecase/event/StartOutbreakFightUseCase.h"

namespace VRDA::UseCase::Event {
namespace {

using namespace EventFixture;

TEST_F(EventUseCases, ACancelledAttemptAnswersTheIntruderFightAfterwards) {
    const auto after = IntruderFight(77);
    // The fight in the answer comes from the cancel request itself; no separate read of the fight
    // is expected.
    EXPECT_CALL(events, CancelOutbreakFight(Event::EventId(4))).WillOnce(Return(Answers::Ok(after)));
    CancelOutbreakFightUseCase useCase(events);
    const auto answer = main.Await(useCase.Execute(CancelOutbreakFightProtocol::Create(4)));
    ASSERT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.AsSuccess()->Result(), after);
}

// The server has accepted the finish or the retirement: a header that cannot be read afterwards
// must not make the player repeat them.
TEST_F(EventUseCases, AFinishedOrRetiredIntruderFightIsAnsweredWhenTheHeaderCannotBeReadAgain) {
    EXPECT_CALL(events, FinishOutbreakFight(true, IsEmpty(), IsEmpty()))
        .WillOnce(Return(Answers::Ok(FinishedAttempt())));
    EXPECT_CALL(events, RetireOutbreakFight(_)).WillOnce(Return(Answers::Ok(Domain::Player::FP(0))));
    // One expectation serves both use cases in turn: the finish meets the failure 10000503, the
    // retirement meets the thrown exception. The two WillOnce also demand exactly two refreshes,
    // one for each use case.
    EXPECT_CALL(players, GetHeaderInfoRefresh())
        .WillOnce(Return(Answers::Fail<Tests::Support::MockPlayerRepository::Player>(Code(10000503))))
        .WillOnce(Return(Answers::Throw<Tests::Support::MockPlayerRepository::Player>(
            std::make_exception_ptr(Platform::InvalidOperationException("no rank row")))));

    FinishOutbreakFightUseCase finish(events, players);
    const auto reported = main.Await(finish.Execute(FinishOutbreakFightProtocol::Create(true, {}, {})));
    RetireOutbreakFightUseCase retire(events, players);
    const auto retired = main.Await(retire.Execute(RetireOutbreakFightProtocol::Create(4)));

    ASSERT_TRUE(reported.IsSuccess());
    EXPECT_EQ(reported.AsSuccess()->Result().ChangePoint(), Event::Point(30));
    ASSERT_TRUE(retired.IsSuccess());
    EXPECT_EQ(retired.AsSuccess()->Result(), Domain::Player::FP(0));
}

TEST_F(EventUseCases, AFailedFinishOrRetirementIsAnsweredWithoutReadingTheHeader) {
    // With both requests failing there is nothing new to show in the header, so no expectation is
    // set for GetHeaderInfoRefresh.
    EXPECT_CALL(events, FinishOutbreakFight(_, _, _))
        .WillOnce(Return(Answers::Unexpected<Event::OutbreakFightResult>()));
    EXPECT_CALL(events, RetireOutbreakFight(_))
        .WillOnce(Return(Answers::Fail<Domain::Player::FP>(Code(21000000))));

    FinishOutbreakFightUseCase finish(events, players);
    // An unexpected failure arrives as E99999999, while the coded one below keeps its own
    // 21000000.
    ExpectCode(main.Await(finish.Execute(FinishOutbreakFightProtocol::Create(true, {}, {}))),
               ErrorCode::E99999999);
    RetireOutbreakFightUseCase retire(events, players);
    ExpectCode(main.Await(retire.Execute(RetireOutbreakFightProtocol::Create(4))), Code(21000000));
}

TEST_F(EventUseCases, ABadTeamNumberOrANegativeHitPointSendsNothing) {
    StartOutbreakFightUseCase start(events);
    ExpectCode(main.Await(start.Execute(StartOutbreakFightProtocol::Create(4, 0))), ErrorCode::E99999999);
    ExpectCode(main.Await(start.Execute(StartOutbreakFightProtocol::Create(4, 5))), ErrorCode::E99999999);
    FinishOutbreakFightUseCase finish(events, players);
    // One bad entry refuses the whole report: the leader's 10 could be sent, but the -1 of the
    // third enemy is enough to fail it.
    ExpectCode(main.Await(finish.Execute(FinishOutbreakFightProtocol::Create(
                   true, {{Position::EnemyLeader, 10}, {Position::EnemyThird, -1}}, {}))),
               ErrorCode::E99999999);
}

}  // namespace
}  // namespace VRDA::UseCase::Event
