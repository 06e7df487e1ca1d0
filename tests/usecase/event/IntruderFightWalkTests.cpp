/*
 * Runs four intruder fight use cases one after another against mocked repositories: look, start,
 * finish and retire. The expected requests are laid down first as one ordered sequence, then the
 * use cases are awaited in turn, and only at the end are the four answers compared with what the
 * repositories gave.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/event/EventUseCaseFixture.h"
#include "usecase/event/FinishOutbreakFightUseCase.h"
#include "usecase/event/GetOutbreakFightUseCase.h"
#include "usecase/event/RetireOutbreakFightUseCase.h"
#include "usecase/event/StartOutbreakFightUseCase.h"

namespace VRDA::UseCase::Event {
namespace {

using namespace EventFixture;

// Look at the intruder fight, start an attempt, report it, and at the end give the fight up.
TEST_F(EventUseCases, AnIntruderFightIsLookedAtStartedFinishedAndRetired) {
    const auto current = IntruderFight(77);
    const auto attempt = IntruderFight(77);
    Event::StartOutBreakFightResult started;
    started.SetOutbreakFight(attempt);
    const auto finished = FinishedAttempt();
    {
        // Every expectation made while this object lives must be met in the order written; the
        // braces end the sequence before the use cases run.
        InSequence lifeCycle;
        EXPECT_CALL(events, GetOutbreakFightByEventId(Event::EventId(4)))
            .WillOnce(Return(Answers::Ok(current)));
        EXPECT_CALL(events, StartOutbreakFight(Event::EventId(4), Domain::Team::TeamNumber(2)))
            .WillOnce(Return(Answers::Ok(started)));
        // The plain values given to the protocol must arrive as domain types: {EnemySecond, 40} as
        // an EnemyStatus with HP(40), and 103 as FighterId(103). ElementsAre also fixes their
        // order, and 0 hit points is a value that may be sent.
        EXPECT_CALL(
            events,
            FinishOutbreakFight(
                false,
                ElementsAre(Event::IRepository::EnemyStatus(Position::EnemySecond, Domain::Fighter::HP(40)),
                            Event::IRepository::EnemyStatus(Position::EnemyLeader, Domain::Fighter::HP(0))),
                ElementsAre(Domain::Fighter::FighterId(103))))
            .WillOnce(Return(Answers::Ok(finished)));
        // The refresh has two separate expectations because each holds its own place: this one
        // after the finish, the other after the retirement. A single one for two calls could not
        // pin that down.
        EXPECT_CALL(players, GetHeaderInfoRefresh())
            .WillOnce(Return(Answers::Ok(
                std::shared_ptr<const Domain::Player::IPlayer>(Tests::Support::MockPlayer::WithExp(10)))));
        EXPECT_CALL(events, RetireOutbreakFight(Event::EventId(4)))
            .WillOnce(Return(Answers::Ok(Domain::Player::FP(6))));
        EXPECT_CALL(players, GetHeaderInfoRefresh())
            .WillOnce(Return(Answers::Ok(
                std::shared_ptr<const Domain::Player::IPlayer>(Tests::Support::MockPlayer::WithExp(10)))));
    }

    GetOutbreakFightUseCase look(events);
    const auto looked = main.Await(look.Execute(GetOutbreakFightProtocol::Create(4)));
    StartOutbreakFightUseCase start(events);
    const auto begun = main.Await(start.Execute(StartOutbreakFightProtocol::Create(4, 2)));
    FinishOutbreakFightUseCase finish(events, players);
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
    // The 6 is what the retirement request answered; the refreshed header does not replace it.
    EXPECT_EQ(retired.AsSuccess()->Result(), Domain::Player::FP(6));
}

}  // namespace
}  // namespace VRDA::UseCase::Event
