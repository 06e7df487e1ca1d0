#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>

#include "platform/core/Stopwatch.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/fakes/FakeClock.h"

namespace Platform {
namespace {

TEST(ClockTest, TheSystemClockReadsTheDeviceTime) {
    const std::time_t before = std::time(nullptr);
    const DateTime now = Clock::Instance().UtcNow();
    const std::time_t after = std::time(nullptr);
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    const std::int64_t seconds = (now.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // time() reads the kernel's coarse clock, which may lag the precise one by a tick.
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after + 1);

    const std::int64_t first = Clock::Instance().MonotonicTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GT(Clock::Instance().MonotonicTicks(), first);
}

TEST(ClockTest, AReplacementIsInstalledForTheScopeOnly) {
    Clock& system = Clock::Instance();
    FakeClock outer;
    {
        ScopedClockOverride outerScope(outer);
        EXPECT_EQ(&Clock::Instance(), &outer);
        FakeClock inner;
        {
            ScopedClockOverride innerScope(inner);
            EXPECT_EQ(&Clock::Instance(), &inner);
        }
        EXPECT_EQ(&Clock::Instance(), &outer);
    }
    EXPECT_EQ(&Clock::Instance(), &system);
}

TEST(ClockTest, FakeWallAndMonotonicTimeMoveIndependently) {
    PlatformTests::TimeZoneGuard zone("Asia/Tokyo");
    FakeClock clock;
    clock.SetLocalNow(DateTime(2019, 10, 31, 15, 20, 0));
    EXPECT_EQ(clock.UtcNow(), DateTime(2019, 10, 31, 6, 20, 0));
    EXPECT_EQ(clock.LocalNow(), DateTime(2019, 10, 31, 15, 20, 0));
    EXPECT_EQ(clock.LocalNow().Kind(), DateTimeKind::Local);

    clock.AdvanceWallClock(TimeSpan::FromHours(-3));
    EXPECT_EQ(clock.LocalNow(), DateTime(2019, 10, 31, 12, 20, 0));
    EXPECT_EQ(clock.MonotonicTicks(), 0);

    clock.AdvanceMonotonic(TimeSpan::FromSeconds(5));
    EXPECT_EQ(clock.MonotonicTicks(), 5 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(clock.LocalNow(), DateTime(2019, 10, 31, 12, 20, 0));

    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(clock.MonotonicTicks(), 6 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(clock.LocalNow(), DateTime(2019, 10, 31, 12, 20, 1));

    clock.SetUtcNow(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.UtcNow(), DateTime(2019, 12, 31, 15, 0, 0));
}

TEST(ClockTest, StopwatchFollowsMonotonicTimeNotTheWallClock) {
    FakeClock clock;
    ScopedClockOverride installed(clock);
    Stopwatch stopwatch = Stopwatch::StartNew();
    EXPECT_TRUE(stopwatch.IsRunning());
    clock.AdvanceWallClock(TimeSpan::FromDays(-1));
    EXPECT_EQ(stopwatch.Elapsed(), TimeSpan::Zero());

    clock.AdvanceMonotonic(TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(stopwatch.Elapsed(), TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 1500);
    EXPECT_EQ(stopwatch.ElapsedTicks(), 1500 * TimeSpan::TicksPerMillisecond);

    stopwatch.Stop();
    clock.AdvanceMonotonic(TimeSpan::FromSeconds(10));
    EXPECT_EQ(stopwatch.Elapsed(), TimeSpan::FromMilliseconds(1500));
    stopwatch.Start();
    clock.AdvanceMonotonic(TimeSpan::FromMilliseconds(500));
    EXPECT_EQ(stopwatch.Elapsed(), TimeSpan::FromSeconds(2));

    stopwatch.Restart();
    EXPECT_EQ(stopwatch.Elapsed(), TimeSpan::Zero());
    stopwatch.Reset();
    EXPECT_FALSE(stopwatch.IsRunning());
    clock.AdvanceMonotonic(TimeSpan::FromSeconds(1));
    EXPECT_EQ(stopwatch.Elapsed(), TimeSpan::Zero());
}

}  // namespace
}  // namespace Platform
