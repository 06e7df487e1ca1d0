// An event's intruder fights through the client's event repository: the standing, an attempt that
// leaves the intruder standing and one that beats it, the points it earns in the ranking and at the
// reward borders.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "domain/fight/Position.h"
#include "infrastructure/repository/EventRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Domain::Event::EventId;
using Infrastructure::Repository::EventRepository;

// Monday 2025-06-02, noon in Tokyo: the sample world's challenger event 1 is running.
constexpr std::int64_t DURING_THE_EVENT = 1748833200000;
constexpr std::int32_t EVENT = 1;
// The event's first point reward needs 100 points, less than any beaten intruder gives.
constexpr std::int32_t FIRST_REWARD_POINTS = 100;

class SampleServerEventTest : public SampleServerTest {
protected:
    auto Standing() { return Ok(Await(EventRepository::Instance().FindActiveEventById(EventId(EVENT)))); }
    void StartAttempt() {
        const auto started = Await(
            EventRepository::Instance().StartOutbreakFight(EventId(EVENT), Domain::Team::TeamNumber(1)));
        ASSERT_TRUE(started.IsSuccess()) << started.AsFailure()->ErrorCode().Value();
    }
};

TEST_F(SampleServerEventTest, ABeatenIntruderEarnsItsPointsAndRanksThePlayerAndAStrongerOneAppears) {
    server.Clock().Fix(DURING_THE_EVENT);
    CreateAndLogIn();
    const auto before = Standing();
    EXPECT_TRUE(before->ExistsOutbreak());
    EXPECT_EQ(before->CurrentPoint().Value(), 0);
    EXPECT_EQ(before->NextPoint().Value(), FIRST_REWARD_POINTS);
    auto& events = EventRepository::Instance();
    const auto facing = Ok(Await(events.GetOutbreakFightByEventId(EventId(EVENT))));
    EXPECT_EQ(facing->FightLevel().Value(), 1);
    // Before anyone has points, each reward bracket still names its ranks, one after the other,
    // and has no border yet.
    const auto unranked = Ok(Await(events.FindActiveEventAndRankingRewardsById(EventId(EVENT))));
    std::int32_t next = 1;
    for (const auto& bracket : unranked.RankingRewards()) {
        EXPECT_EQ(bracket.Top().Value(), next);
        EXPECT_GE(bracket.Bottom().Value(), bracket.Top().Value());
        EXPECT_EQ(bracket.Border().Value(), 0);
        next = bracket.Bottom().Value() + 1;
    }

    // An attempt that is lost earns nothing and leaves the intruder there.
    StartAttempt();
    const auto lost = Ok(Await(events.FinishOutbreakFight(false, {}, {})));
    EXPECT_EQ(lost.TotalPoint().Value(), 0);
    EXPECT_TRUE(Standing()->ExistsOutbreak());

    StartAttempt();
    const auto won = Ok(Await(events.FinishOutbreakFight(true, {}, {})));
    const std::int32_t points = won.TotalPoint().Value();
    EXPECT_GE(points, FIRST_REWARD_POINTS);
    EXPECT_EQ(won.ChangePoint().Value(), points);
    EXPECT_FALSE(won.PointRewards().empty()) << "the first point reward was reached";
    // The same attempt cannot be finished twice.
    const auto again = Await(events.FinishOutbreakFight(true, {}, {}));
    ASSERT_TRUE(again.IsFailure());
    EXPECT_EQ(again.AsFailure()->ErrorCode().Value(), 30000000);

    const auto ranked = Ok(Await(events.FindActiveEventAndRankingById(EventId(EVENT))));
    EXPECT_EQ(ranked.ActiveEvent()->CurrentRank().Value(), 1);
    EXPECT_EQ(ranked.ActiveEvent()->CurrentPoint().Value(), points);
    ASSERT_EQ(ranked.Ranking()->Top100().size(), 1u);
    EXPECT_EQ(ranked.Ranking()->Top100().front().Acquired().Value(), points);
    ASSERT_EQ(ranked.Ranking()->AroundPlayer100().size(), 1u);

    // With one ranked player the first bracket holds it, and its border is the player's points.
    const auto borders = Ok(Await(events.FindActiveEventAndRankingRewardsById(EventId(EVENT))));
    ASSERT_FALSE(borders.RankingRewards().empty());
    EXPECT_EQ(borders.RankingRewards().front().Border().Value(), points);
    EXPECT_EQ(borders.RankingRewards().front().Bottom().Value(), 1);

    EXPECT_EQ(Ok(Await(events.GetOutbreakFightByEventId(EventId(EVENT))))->FightLevel().Value(), 2);
}

// Each fighter's experience before the reward is what the fighter had: the result counts from it
// and announces a rank-up only where the reward crossed into the next rank.
TEST_F(SampleServerEventTest, ABeatenIntrudersResultStartsEachFighterAtTheRankItHeld) {
    server.Clock().Fix(DURING_THE_EVENT);
    CreateAndLogIn();
    GiveFightersExp(120);
    ASSERT_TRUE(Standing()->ExistsOutbreak());
    StartAttempt();
    const auto won = Ok(Await(EventRepository::Instance().FinishOutbreakFight(true, {}, {})));
    ASSERT_EQ(won.ResultFighters().size(), 3u);
    for (const auto& fighter : won.ResultFighters()) {
        SCOPED_TRACE(fighter->FighterId().Value());
        const auto& before = *fighter->BeforeStatus().first;
        const auto& after = *fighter->AfterStatus().first;
        EXPECT_EQ(before.Exp().Value(), 120);
        EXPECT_EQ(before.Exp().Value(), after.Exp().Value() - fighter->Exp().Value());
        EXPECT_EQ(before.Rank().Value(), 2);
        EXPECT_EQ(after.Rank().Value(), 2)
            << "either intruder's experience keeps 120 in the second rank (100 to 299)";
    }
}

// The entry's 保留 sends the retire and its あきらめる the cancel: held, the intruder waits as it was;
// given up, a fresh one of the same rank comes with a full hour.
TEST_F(SampleServerEventTest, AHeldIntruderWaitsAsItWasAndOneGivenUpMakesWayForOneOfTheSameRank) {
    server.Clock().Fix(DURING_THE_EVENT);
    CreateAndLogIn();
    auto& events = EventRepository::Instance();
    ASSERT_TRUE(Standing()->ExistsOutbreak());
    const auto endOf = [&] {
        return Ok(Await(events.GetOutbreakFightByEventId(EventId(EVENT))))->EndAt().Value();
    };
    const Platform::DateTime first = endOf();
    server.Clock().Advance(std::chrono::minutes(5));
    StartAttempt();
    const auto fp = Await(events.RetireOutbreakFight(EventId(EVENT)));
    ASSERT_TRUE(fp.IsSuccess()) << fp.AsFailure()->ErrorCode().Value();
    EXPECT_TRUE(Standing()->ExistsOutbreak());
    EXPECT_EQ(endOf(), first) << "the held intruder is the same one";

    server.Clock().Advance(std::chrono::minutes(5));
    const auto given = Await(events.CancelOutbreakFight(EventId(EVENT)));
    ASSERT_TRUE(given.IsSuccess()) << given.AsFailure()->ErrorCode().Value();
    EXPECT_TRUE(Standing()->ExistsOutbreak());
    EXPECT_EQ(endOf(), first + Platform::TimeSpan::FromMinutes(10)) << "a fresh one, an hour from now";
    EXPECT_EQ(Ok(Await(events.GetOutbreakFightByEventId(EventId(EVENT))))->FightLevel().Value(), 1);

    // The sample world's event 2 ended in 2019.
    const auto ended = Await(events.FindActiveEventById(EventId(2)));
    ASSERT_TRUE(ended.IsFailure());
    EXPECT_EQ(ended.AsFailure()->ErrorCode().Value(), 30000000);
}

// A new player's first intruder, whichever of the event's fights it is, falls to the starting team in
// the fight the device plays, under most seeds of the game's random numbers.
TEST_F(SampleServerEventTest, ANewPlayersTeamBeatsTheFirstIntruderOfEitherFight) {
    server.Clock().Fix(DURING_THE_EVENT);
    CreateAndLogIn();
    ASSERT_TRUE(Standing()->ExistsOutbreak());
    const std::string userId = *Stored().UserHash;
    auto& events = EventRepository::Instance();
    for (const std::int32_t battle : {9001, 9002}) {
        SCOPED_TRACE(battle);
        int won = 0;
        for (std::int32_t seed = 1; seed <= 10; ++seed) {
            server.WithState([&](PlayerStore& store) {
                auto intruder = *store.FindIntruder(userId, EVENT);
                intruder.battleId = battle;
                store.StoreIntruder(userId, intruder);
                auto player = store.Find(userId);
                player->fpFullAt = 0;
                store.Update(*player);
            });
            Domain::Algorithm::Ramdom::SeededRandom random(seed);
            Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
            StartAttempt();
            if (HasFatalFailure())
                return;
            const auto results = Ok(Await(events.GetOutbreakAttackResults())).AttackResults();
            ASSERT_FALSE(results.empty());
            won += Domain::Fight::Position::IsPlayer(results.back().Attacker().Position()) ? 1 : 0;
            // Reported lost and untouched, so that the next seed meets the intruder whole.
            ASSERT_TRUE(Await(events.FinishOutbreakFight(false, {}, {})).IsSuccess());
        }
        EXPECT_GE(won, 8) << "of 10";
    }
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
