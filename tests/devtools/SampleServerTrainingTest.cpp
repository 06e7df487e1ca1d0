// A training run through the client's training repository: started on its weekday with its TP,
// carried through its targets and finished, which the header and the daily mission then show.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/TrainingRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::PlayerRepository;
using Infrastructure::Repository::TrainingRepository;

// Tuesday 2020-01-07, noon in Tokyo: the day of the sample world's training 501 (10 TP, 10 exp).
constexpr std::int64_t TUESDAY_NOON = 1578366000000;
constexpr std::int32_t TUESDAY_TRAINING = 501;
constexpr std::int32_t WEDNESDAY_TRAINING = 506;

class SampleServerTrainingTest : public SampleServerTest {};

// Monday 2020-01-06, noon in Tokyo, and one day later.
constexpr std::int64_t MONDAY_NOON = 1578279600000;
constexpr std::int64_t ONE_DAY = 24 * 60 * 60 * 1000;

// Every day of the week opens one training, which a new player's first team starts with the TP it
// has and finishes: a week with trainings on only some days left a new player nothing to train on
// the others.
class SampleServerTrainingDayTest : public SampleServerTrainingTest,
                                    public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(SampleServerTrainingDayTest, ANewPlayerCanStartAndFinishTheDaysTraining) {
    server.Clock().Fix(MONDAY_NOON + (GetParam() - 1) * ONE_DAY);
    CreateAndLogIn();
    auto& training = TrainingRepository::Instance();
    const auto listed = Ok(Await(training.GetTraingListInfo()));
    std::vector<std::int32_t> open;
    for (const auto& course : listed.Trainings()) {
        if (course->Status() != Domain::Training::State::Locked) {
            open.push_back(course->Id().Value());
        }
    }
    ASSERT_EQ(open.size(), 1u) << "the day's trainings";
    const Domain::Training::TrainingId today(open.front());
    Ok(Await(training.Start(today, Domain::Team::TeamNumber(1))));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Await(training.Progress()).IsSuccess());
    }
    Ok(Await(training.Finish(today)));
}

// The list holds the day's courses only, and a run suspended on its day the next day as well, so that
// it can be resumed there.
TEST_F(SampleServerTrainingTest, ARunSuspendedOnItsDayIsListedAndResumedTheNextDay) {
    server.Clock().Fix(TUESDAY_NOON);
    CreateAndLogIn();
    auto& training = TrainingRepository::Instance();
    const Domain::Training::TrainingId tuesday(TUESDAY_TRAINING);
    ASSERT_TRUE(Await(training.GetTraingListInfo()).IsSuccess());
    Ok(Await(training.Start(tuesday, Domain::Team::TeamNumber(1))));
    ASSERT_TRUE(Await(training.Progress()).IsSuccess());
    ASSERT_TRUE(Await(training.Suspend(tuesday)).IsSuccess());

    server.Clock().Fix(TUESDAY_NOON + ONE_DAY);
    const auto listed = Ok(Await(training.GetTraingListInfo()));
    std::vector<std::int32_t> ids;
    for (const auto& course : listed.Trainings()) {
        ids.push_back(course->Id().Value());
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{TUESDAY_TRAINING, WEDNESDAY_TRAINING}));
    ASSERT_TRUE(Await(training.Resume(tuesday)).IsSuccess());
    Ok(Await(training.Finish(tuesday)));
}

INSTANTIATE_TEST_SUITE_P(SampleWeek, SampleServerTrainingDayTest, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                             return "Weekday" + std::to_string(info.param);
                         });

TEST_F(SampleServerTrainingTest, ARunSpendsItsTPAndItsFinishShowsInTheNextHeader) {
    server.Clock().Fix(TUESDAY_NOON);
    CreateAndLogIn();
    const auto before = Ok(Await(PlayerRepository::Instance().GetHeaderInfoRefresh()));
    auto& training = TrainingRepository::Instance();
    ASSERT_TRUE(Await(training.GetTraingListInfo()).IsSuccess());
    Ok(Await(training.Start(Domain::Training::TrainingId(TUESDAY_TRAINING), Domain::Team::TeamNumber(1))));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Await(training.Progress()).IsSuccess());
    }
    Ok(Await(training.Finish(Domain::Training::TrainingId(TUESDAY_TRAINING))));

    const auto after = Ok(Await(PlayerRepository::Instance().GetHeaderInfoRefresh()));
    EXPECT_EQ(after->TP().Value(), before->TP().Value() - 10);
    EXPECT_EQ(after->Exp().Value(), before->Exp().Value() + 10);
    // The run is over: its finish cannot be sent again.
    EXPECT_TRUE(Await(training.Finish(Domain::Training::TrainingId(TUESDAY_TRAINING))).IsFailure());
}

// A run's fighters gain the course's experience on the server, and each one's experience before it
// is what the fighter had, which the result counts its gauge from.
TEST_F(SampleServerTrainingTest, AFinishedRunReportsEachFightersExperienceBeforeAndAfterItsReward) {
    server.Clock().Fix(TUESDAY_NOON);
    CreateAndLogIn();
    GiveFightersExp(150);
    auto& training = TrainingRepository::Instance();
    ASSERT_TRUE(Await(training.GetTraingListInfo()).IsSuccess());
    Ok(Await(training.Start(Domain::Training::TrainingId(TUESDAY_TRAINING), Domain::Team::TeamNumber(1))));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Await(training.Progress()).IsSuccess());
    }
    const auto finished = Ok(Await(training.Finish(Domain::Training::TrainingId(TUESDAY_TRAINING))));
    ASSERT_EQ(finished.Fighters().size(), 3u);
    const auto userId = *Stored().UserHash;
    for (const auto& fighter : finished.Fighters()) {
        SCOPED_TRACE(fighter.FighterId().Value());
        EXPECT_GT(fighter.FighterExp().Value(), 0);
        EXPECT_EQ(fighter.FighterExpBefore().Value(), 150);
        EXPECT_EQ(fighter.FighterExpBefore().Value(),
                  fighter.FighterExpTotal().Value() - fighter.FighterExp().Value());
        EXPECT_EQ(server.WithState([&](PlayerStore& store) {
            return store.Tally(userId, "fighter_exp/" + std::to_string(fighter.FighterId().Value()));
        }),
                  fighter.FighterExpTotal().Value())
            << "the total is what the fighter now holds";
    }
}

// Tuesday 2025-06-03, noon in Tokyo: the challenger event 1 runs, and training 501 is open.
TEST_F(SampleServerTrainingTest, TheThirdTargetOfARunBringsTheRunningEventsIntruder) {
    const std::int64_t duringTheEvent = ServerClock::FromWallTime(Platform::DateTime(2025, 6, 3, 12, 0, 0));
    for (const auto& [when, event] : {std::pair{TUESDAY_NOON, 0}, std::pair{duringTheEvent, 1}}) {
        server.Clock().Fix(when);
        CreateAnotherAndLogIn();
        auto& training = TrainingRepository::Instance();
        Ok(Await(
            training.Start(Domain::Training::TrainingId(TUESDAY_TRAINING), Domain::Team::TeamNumber(1))));
        std::vector<std::int32_t> events;
        for (int i = 0; i < 4; ++i) {
            events.push_back(Ok(Await(training.Progress())).Value());
        }
        EXPECT_EQ(events, (std::vector<std::int32_t>{0, 0, event, 0})) << when;
        const auto userId = *Stored().UserHash;
        const auto intruder =
            server.WithState([&](PlayerStore& store) { return store.FindIntruder(userId, 1); });
        EXPECT_EQ(intruder.has_value(), event != 0) << when;
        Ok(Await(training.Finish(Domain::Training::TrainingId(TUESDAY_TRAINING))));
    }
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
