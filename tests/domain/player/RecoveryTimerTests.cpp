/*
 * Checks recovery gauges that are worked out on each read from the time left until they are full,
 * under a game clock the tests move by hand. A test builds a timer from FullIn, calls Advance and
 * reads the same const timer again, so its values change with no update call. Missing points are
 * the time left divided by the time per point, rounded up, and the remainder is the wait for the
 * next point. The last tests read the timers through a player header and check the gauge
 * arithmetic at its limits.
 */
#include <gtest/gtest.h>

#include "domain/player/GaugeExt.h"
#include "domain/player/PlayerFactory.h"
#include "domain/player/RecoveryTimer.h"
#include "domain/system/WallTime.h"
#include "tests/domain/GameClockFixture.h"

namespace VRDA::Domain::Player {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

struct RecoveryTimerTest : Testing::GameClockFixture {
    // The Unix milliseconds of the game clock's start moved by seconds.
    static std::int64_t FullIn(double seconds) {
        // Unix milliseconds count from an instant in UTC, so the start is converted first; its
        // local reading would put the result off by the zone's offset. Negative seconds give a
        // gauge that filled in the past.
        const DateTime utc = Start().ToUniversalTime() + TimeSpan::FromSeconds(seconds);
        return (utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    }
};

// 1000 s left at 180 s a point is 5.56 points, rounded up to 6 missing, so 100 - 6 = 94. Five
// whole points take 900 s, which leaves 100 s until the next one.
TEST_F(RecoveryTimerTest, GaugeAndNextPointFollowTheStopwatch) {
    const TPRecoveryTimer timer(180, FullIn(1000), 100);
    EXPECT_EQ(timer.NowTP(), TP(94));
    EXPECT_EQ(timer.RecoveryTime(), RecoveryTime(100'000));
    EXPECT_EQ(timer.RecoveryTime().LeftTimeSpan(), TimeSpan::FromSeconds(100));
    EXPECT_EQ(timer.AllRecoveryTime(), Start() + TimeSpan::FromSeconds(1000));

    // 900 s are left, exactly 5 points. With no remainder the wait reads Min, not a whole 180 s.
    Advance(TimeSpan::FromSeconds(100));
    EXPECT_EQ(timer.NowTP(), TP(95));
    EXPECT_EQ(timer.RecoveryTime(), RecoveryTime::Min());
    // 890 s are left: still 5 missing after rounding up, and 890 - 4 * 180 = 170 s to the next
    // point.
    Advance(TimeSpan::FromSeconds(10));
    EXPECT_EQ(timer.NowTP(), TP(95));
    EXPECT_EQ(timer.RecoveryTime(), RecoveryTime(170'000));
    Advance(TimeSpan::FromSeconds(890));
    EXPECT_EQ(timer.NowTP(), TP(100));
    EXPECT_EQ(timer.RecoveryTime(), RecoveryTime::Min());
    // Once the gauge is full, the full instant moves along with the present instead of staying in
    // the past.
    Advance(TimeSpan::FromHours(5));
    EXPECT_EQ(timer.NowTP(), TP(100));
    EXPECT_EQ(timer.AllRecoveryTime(), System::Datetime::Now());
}

TEST_F(RecoveryTimerTest, AFullTimeInThePastReadsTheTimerMaximum) {
    // A gauge filled above its plain maximum by items reads maximum plus overflow.
    const FPRecoveryTimer timer(1800, FullIn(-60), 12);
    // The maximum of 12 is above what FP can hold, so the timer keeps 10. The 120 below is within
    // the range of TP and stays as given.
    EXPECT_EQ(timer.TimerMaximum(), FP(10));
    EXPECT_EQ(timer.NowFP(), FP(10));
    const TPRecoveryTimer overfilled(180, FullIn(-60), 120);
    EXPECT_EQ(overfilled.NowTP(), TP(120));
    EXPECT_EQ(overfilled.RecoveryTime(), RecoveryTime::Min());
    EXPECT_EQ(overfilled.AllRecoveryTime(), Start());
}

// A full time further ahead than the gauge can count is what a server clock set back gives: the
// gauge reads empty, as the server counts it, and the next point and the full instant stay true.
TEST_F(RecoveryTimerTest, AnEmptyGaugeAndTooManyMissingPoints) {
    struct Case {
        const char* name;
        double fullInSeconds;
        std::int32_t maximum;
        std::int64_t nextPointMilliseconds;
    };
    // The third case has 19860 s left: 11 points and 60 s, so 12 are missing, more than the 10 FP
    // can express. The last has 259260 s left, 145 missing points, again with 60 s over. Both must
    // read 0 without building an out-of-range FP on the way.
    for (const Case& each : {Case{"exactly the maximum missing", 10 * 1800, 10, 0},
                             Case{"more missing than the maximum", 10 * 1800, 5, 0},
                             Case{"more missing than the gauge's range", 11 * 1800 + 60, 10, 60'000},
                             Case{"a clock set back by days", 3 * 24 * 3600 + 60, 10, 60'000}}) {
        SCOPED_TRACE(each.name);
        const FPRecoveryTimer timer(1800, FullIn(each.fullInSeconds), each.maximum);
        EXPECT_EQ(timer.NowFP(), FP(0));
        EXPECT_EQ(timer.RecoveryTime(), RecoveryTime(each.nextPointMilliseconds));
        EXPECT_EQ(timer.AllRecoveryTime(), Start() + TimeSpan::FromSeconds(each.fullInSeconds));
    }
    // 144000 s at 180 s a point is 800 missing points against a maximum of 400. The advance below
    // leaves 399 * 180 s, so 400 - 399 = 1.
    const TPRecoveryTimer tp(180, FullIn(40 * 3600), 400);
    EXPECT_EQ(tp.NowTP(), TP(0));
    // Once the missing points fit the gauge again it counts up as ever.
    Advance(TimeSpan::FromSeconds(40 * 3600 - 399 * 180));
    EXPECT_EQ(tp.NowTP(), TP(1));
}

// The constructor clamps the maximum at both ends: 450 becomes 400 and -3 becomes 0, with no
// exception for either.
TEST_F(RecoveryTimerTest, AMaximumBeyondTheGaugesRangeIsHeldAtItsEnd) {
    const TPRecoveryTimer timer(180, FullIn(-1), 450);
    EXPECT_EQ(timer.TimerMaximum(), TP(400));
    EXPECT_EQ(timer.NowTP(), TP(400));
    EXPECT_EQ(FPRecoveryTimer(1800, FullIn(-1), -3).NowFP(), FP(0));
}

// With zero seconds per point there is nothing to divide by. The gauge counts one point as missing
// until the full time, and the wait for it is the whole 1000 s.
TEST_F(RecoveryTimerTest, NoTimePerPointMeansOnePointArrivingAtTheFullTime) {
    const TPRecoveryTimer timer(0, FullIn(1000), 100);
    EXPECT_EQ(timer.NowTP(), TP(99));
    EXPECT_EQ(timer.RecoveryTime(), RecoveryTime(1'000'000));
    Advance(TimeSpan::FromSeconds(1000));
    EXPECT_EQ(timer.NowTP(), TP(100));
    EXPECT_EQ(timer.RecoveryTime(), RecoveryTime::Min());
}

// The time left hangs on neither the game clock's base nor the device's wall clock, so the gauge
// stays at 94. The full instant is given as a game clock reading, so it shifts by the two hours of
// the new base.
TEST_F(RecoveryTimerTest, AReBasedGameClockMovesTheFullInstantButNotTheGauge) {
    const TPRecoveryTimer timer(180, FullIn(1000), 100);
    System::Datetime::Init(Start() + TimeSpan::FromHours(2));
    device.AdvanceWallClock(TimeSpan::FromDays(-3));
    EXPECT_EQ(timer.NowTP(), TP(94));
    EXPECT_EQ(timer.AllRecoveryTime(), Start() + TimeSpan::FromHours(2) + TimeSpan::FromSeconds(1000));
}

TEST_F(RecoveryTimerTest, OnADeviceOutsideTokyoTheFullInstantStillFollowsTheGameClock) {
    PlatformTests::TimeZoneGuard elsewhere("UTC");
    // The game clock as a reply of this instant sets it.
    const DateTime reply(2019, 10, 31, 6, 20, 0, Platform::DateTimeKind::Utc);
    // The game clock is set to a wall reading made from the UTC reply. Converting with the
    // device's zone on one side alone would shift the time left by the difference between the
    // zones; here it must stay 1000 s.
    System::Datetime::Init(System::WallTimeOf(reply));
    const std::int64_t fullAt =
        (reply.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond + 1'000'000;
    const TPRecoveryTimer timer(180, fullAt, 100);
    EXPECT_EQ(timer.NowTP(), TP(94));
    EXPECT_EQ(timer.RecoveryTime().LeftTimeSpan(), TimeSpan::FromSeconds(100));
}

// Milliseconds too large or too small for a date make the constructor throw. They are not clamped
// as the maximum is.
TEST_F(RecoveryTimerTest, AFullTimeOutsideTheDateRangeIsRefused) {
    EXPECT_THROW(TPRecoveryTimer(180, std::numeric_limits<std::int64_t>::max(), 100),
                 Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(TPRecoveryTimer(180, std::numeric_limits<std::int64_t>::min(), 100),
                 Platform::ArgumentOutOfRangeException);
}

TEST_F(RecoveryTimerTest, TheHeaderReadsItsGaugesFromTheTimers) {
    // The experience arguments run current, maximum, minimum. The TP and FP after the timers are
    // the header's own maxima, while the current gauges come from the timers.
    const auto player =
        PlayerFactory::Create(Rank(12), Exp(1500), Exp(1999), Exp(1200),
                              std::make_shared<const TPRecoveryTimer>(180, FullIn(1000), 100),
                              std::make_shared<const FPRecoveryTimer>(1800, FullIn(1800 * 2), 10), TP(100),
                              FP(10), nullptr, nullptr);
    EXPECT_EQ(player->MinExp(), Exp(1200));
    EXPECT_EQ(player->MaxExp(), Exp(1999));
    EXPECT_EQ(player->TP(), TP(94));
    // 3600 s is exactly two points of 1800 s, so 8 of 10 with no wait showing. One second later
    // 3599 s still rounds up to two missing, and the wait becomes 1799 s.
    EXPECT_EQ(player->FP(), FP(8));
    EXPECT_EQ(player->RecoveryTimeTP(), RecoveryTime(100'000));
    EXPECT_EQ(player->RecoveryTimeFP(), RecoveryTime::Min());
    EXPECT_EQ(player->AllFPRecoveryTime(), Start() + TimeSpan::FromSeconds(3600));
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(player->FP(), FP(8));
    EXPECT_EQ(player->RecoveryTimeFP(), RecoveryTime(1799'000));
    EXPECT_EQ(player->MaxTP(), TP(100));
}

// Without timers the maxima read zero and the crystal is null, but asking for a gauge or a full
// instant throws instead of answering a default.
TEST(PlayerHeaderTest, AnExperienceOnlyHeaderHasNoGauges) {
    const auto player = PlayerFactory::CreateWithOnlyExp(Rank(3), Exp(40), Exp(99), Exp(30));
    EXPECT_EQ(player->Rank(), Rank(3));
    EXPECT_EQ(player->Exp(), Exp(40));
    EXPECT_EQ(player->MaxExp(), Exp(99));
    EXPECT_EQ(player->MinExp(), Exp(30));
    EXPECT_EQ(player->MaxTP(), TP(0));
    EXPECT_EQ(player->MaxFP(), FP(0));
    EXPECT_EQ(player->Crystal(), nullptr);
    EXPECT_THROW(player->TP(), Platform::NullReferenceException);
    EXPECT_THROW(player->AllFPRecoveryTime(), Platform::NullReferenceException);
}

// The two directions differ on purpose: 6 + 5 FP passes the maximum of 10 and throws, while 3 - 5
// stops at 0. Reaching the maximum exactly, as 6 + 4 or 399 + 1 does, is allowed.
TEST(PlayerGaugeTest, SumsAreCheckedAndDifferencesStopAtZero) {
    EXPECT_EQ(FP(3) - FP(5), FP(0));
    EXPECT_EQ(FP(5) - FP(3), FP(2));
    EXPECT_THROW(FP(6) + FP(5), Platform::Exception);
    EXPECT_EQ(FP(6) + FP(4), GaugeMax<FP>());
    EXPECT_EQ(TP(399) + TP(1), GaugeMax<TP>());
    EXPECT_THROW(TP(399) + TP(2), Platform::Exception);
    EXPECT_EQ(TP(1) - TP(2), GaugeMin<TP>());
    EXPECT_TRUE(TP(1) < TP(2));
    EXPECT_TRUE(FP(2) > FP(1));
    EXPECT_EQ(FPConsume(), FP(1));
}

}  // namespace
}  // namespace VRDA::Domain::Player
