/*
 * Supplies sample events and fights, and a fixture with strict repository mocks, to tests of the
 * event use cases. Inside this namespace Event is an alias for Domain::Event, although the
 * enclosing use case namespace has the same name. The functions are inline because several source
 * files may include the header.
 */
#pragma once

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

namespace VRDA::UseCase::Event::EventFixture {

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

// The period runs from the smallest to the largest date, so the event is running whatever the
// clock says.
inline std::shared_ptr<const Event::IActiveEvent> ActiveEventOf(int id) {
    return Event::ActiveEventFactory::Create(
        Event::EventId(id), Event::StartAt(Platform::DateTime::MinValue()),
        Event::EndAt(Platform::DateTime::MaxValue()), Event::EventType::ChallengerEvent, Event::Rank(3),
        Event::Point(120), Event::Point(200), std::nullopt, {}, Domain::ResourceCode("event"));
}

// Designated initialisers must follow the declaration order of the fields. Stage and teams are
// null, so a test using this fight must not look into them.
inline std::shared_ptr<const Event::IOutbreakFight> IntruderFight(int id) {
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

// The three points at the end differ, so a value read from the wrong field shows up.
inline Event::OutbreakFightResult FinishedAttempt() {
    return Event::OutbreakFightResult({}, {}, {}, nullptr, false, false, {}, Event::Point(30),
                                      Event::Point(5), Event::Point(150));
}

// Strict mocks turn a repository call without an expectation into a failure, which is how tests
// prove that something was not asked.
struct EventUseCases : ::testing::Test {
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockEventRepository> events;
    StrictMock<Tests::Support::MockStoryRepository> stories;
    StrictMock<Tests::Support::MockPlayerRepository> players;

    // A template, because the use cases answer with different result types. ASSERT_TRUE keeps a
    // success from being read as a failure, but it leaves just this helper; the calling test goes
    // on.
    template <class Answer>
    static void ExpectCode(const Answer& answer, Code code) {
        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), code);
    }
};

}  // namespace VRDA::UseCase::Event::EventFixture
