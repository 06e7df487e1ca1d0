// A training run through the client's training repository: started on its weekday with its TP,
// carried through its targets and finished, which the header and the daily mission then show, with
// the drops it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devtools/sampleserver/Drops.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "infrastructure/db/component/RewardType.h"
#include "infrastructure/db/master/StageRewardLot.h"
#include "infrastructure/repository/FightRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/TrainingRepository.h"
#include "tests/devtools/SampleServerTest.h"
#include "tests/support/TestFolders.h"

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

// Trainings drop as fights do: the start names each target's drops, a resume names the same ones,
// and the finish hands them over. No training dropped anything.
TEST_F(SampleServerTrainingTest, ARunsDropsAreNamedAtItsStartAndResumeAndGivenAtItsFinish) {
    server.Clock().Fix(TUESDAY_NOON);
    CreateAndLogIn();
    const auto userId = *Stored().UserHash;
    auto& training = TrainingRepository::Instance();
    const Domain::Training::TrainingId tuesday(TUESDAY_TRAINING);
    ASSERT_TRUE(Await(training.GetTraingListInfo()).IsSuccess());
    const auto named = [](const auto& run) {
        std::vector<std::int32_t> items;
        for (const auto& step : run->Rewards()) {
            for (const auto& item : step->Items()) {
                items.push_back(item.Value());
            }
        }
        std::sort(items.begin(), items.end());
        return items;
    };
    const auto started = named(Ok(Await(training.Start(tuesday, Domain::Team::TeamNumber(1)))));
    ASSERT_FALSE(started.empty()) << "training 501 drops one or two items";
    ASSERT_TRUE(Await(training.Progress()).IsSuccess());
    ASSERT_TRUE(Await(training.Suspend(tuesday)).IsSuccess());
    EXPECT_EQ(named(Ok(Await(training.Resume(tuesday)))), started);

    const auto held = [&] {
        return server.WithState([&](PlayerStore& store) { return store.Items(userId); });
    };
    const auto before = held();
    const auto finished = Ok(Await(training.Finish(tuesday)));
    std::vector<std::int32_t> given;
    std::map<std::int32_t, std::int32_t> expected(before.begin(), before.end());
    for (const auto& reward : finished.Items()) {
        given.push_back(reward.Item()->Id().Value());
        expected[reward.Item()->Id().Value()] += reward.RewardQuantity().Value();
    }
    std::sort(given.begin(), given.end());
    EXPECT_EQ(given, started);
    EXPECT_FALSE(finished.IsItemSendToBox());
    const auto after = held();
    const std::map<std::int32_t, std::int32_t> holdings(after.begin(), after.end());
    EXPECT_EQ(holdings, expected);
}

// Drops past an item's holding limit wait in the present box, and the finish says so: 9,995
// dumbbells and 4 from a fight made 10,009 of a limit of 9,999. Fight 1001 and training 501 drop
// dumbbells or fight stars, both held to their limits here.
TEST_F(SampleServerTrainingTest, DropsPastAHoldingLimitWaitInThePresentBoxAndTheFinishSaysSo) {
    constexpr std::int32_t DUMBBELL = 5001;
    constexpr std::int32_t FIGHT_STAR = 4001;
    struct Dropped {
        bool sentToBox = false;
        std::vector<std::pair<std::int32_t, std::int32_t>> items;  // id and quantity
    };
    struct Case {
        const char* what;
        std::int64_t day;
        std::function<Dropped()> run;
    };
    const Case cases[] = {
        {"a won fight", MONDAY_NOON,
         [this] {
             auto& fights = Infrastructure::Repository::FightRepository::Instance();
             Ok(Await(fights.GetFightStartData(Domain::Fight::FightId(1001), Domain::Team::TeamNumber(1))));
             const auto won = Ok(Await(fights.Finish(true, {})));
             Dropped dropped{won.IsSendToBox(), {}};
             for (const auto& item : won.Items()) {
                 dropped.items.emplace_back(item.Item()->Id().Value(), item.Quantity().Value());
             }
             return dropped;
         }},
        {"a finished training", TUESDAY_NOON,
         [this] {
             auto& training = TrainingRepository::Instance();
             const Domain::Training::TrainingId tuesday(TUESDAY_TRAINING);
             Ok(Await(training.Start(tuesday, Domain::Team::TeamNumber(1))));
             const auto finished = Ok(Await(training.Finish(tuesday)));
             Dropped dropped{finished.IsItemSendToBox(), {}};
             for (const auto& item : finished.Items()) {
                 dropped.items.emplace_back(item.Item()->Id().Value(), item.RewardQuantity().Value());
             }
             return dropped;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.Clock().Fix(c.day);
        CreateAnotherAndLogIn();
        const auto userId = *Stored().UserHash;
        const auto stock = [&](std::int32_t item) {
            return server.WithState([&](PlayerStore& store) { return store.ItemQuantity(userId, item); });
        };
        server.WithState([&](PlayerStore& store) {
            store.AddItem(userId, DUMBBELL, 9999);
            store.AddItem(userId, FIGHT_STAR, 999999 - store.ItemQuantity(userId, FIGHT_STAR));
        });
        const auto waiting =
            server.WithState([&](PlayerStore& store) { return store.Presents(userId, false); });

        const Dropped dropped = c.run();
        ASSERT_FALSE(dropped.items.empty());
        EXPECT_TRUE(dropped.sentToBox);
        EXPECT_EQ(stock(DUMBBELL), 9999);
        EXPECT_EQ(stock(FIGHT_STAR), 999999);
        const auto presents =
            server.WithState([&](PlayerStore& store) { return store.Presents(userId, false); });
        std::vector<std::pair<std::int32_t, std::int32_t>> sent;
        for (std::size_t i = waiting.size(); i < presents.size(); ++i) {
            sent.emplace_back(presents[i].rewardId, presents[i].quantity);
        }
        EXPECT_EQ(sent, dropped.items);
    }
}

// Drops are granted in the order the finish lists them, so that what a full holding sends to the
// present box lines up with the finish whatever order the lots were drawn in: items before cards,
// each in the order of its master table, one reward's lots in the order drawn, and a reward the
// client lists nowhere after all of them.
TEST(SampleServerDropOrderTest, DrawnLotsComeInTheOrderTheFinishListsThem) {
    namespace Component = Infrastructure::DB::Component;
    using Lot = Infrastructure::DB::Master::StageRewardLot;
    const SampleWorld world(PlatformTests::TestFolders::SampleData());
    // In the sample world's master tables item 4001 stands before 5001, and card 101 before 401.
    const auto lot = [](std::int32_t id, std::int32_t type, std::int32_t reward) {
        Lot made;
        made.StageRewardLotId = id;
        made.RewardType = type;
        made.RewardId = reward;
        return made;
    };
    struct Case {
        const char* what;
        std::vector<Lot> drawn;
        std::vector<std::int32_t> listed;  // lot ids
    };
    const Case cases[] = {
        {"items drawn against their master order",
         {lot(1, Component::REWARD_ITEM, 5001), lot(2, Component::REWARD_ITEM, 4001)},
         {2, 1}},
        {"a card drawn before an item",
         {lot(1, Component::REWARD_CARD, 401), lot(2, Component::REWARD_CARD, 101),
          lot(3, Component::REWARD_ITEM, 5001)},
         {3, 2, 1}},
        {"one reward drawn twice among others",
         {lot(1, Component::REWARD_ITEM, 5001), lot(2, Component::REWARD_ITEM, 4001),
          lot(3, Component::REWARD_ITEM, 5001)},
         {2, 1, 3}},
        {"rewards the finish does not list",
         {lot(1, Component::REWARD_VOICE, 1), lot(2, Component::REWARD_ITEM, 999999),
          lot(3, Component::REWARD_CARD, 101)},
         {3, 1, 2}},
        {"nothing drawn", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::int32_t> listed;
        for (const Lot& each : InListedOrder(world, c.drawn)) {
            listed.push_back(each.StageRewardLotId);
        }
        EXPECT_EQ(listed, c.listed);
    }
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
