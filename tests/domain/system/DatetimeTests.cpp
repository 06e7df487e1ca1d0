/*
 * Checks the game clock: until it is given a base it shows the device's local time, and after Init
 * it shows that base plus the time a stopwatch has counted since. A fake device clock lets the
 * tests move wall time and monotonic time separately. The base is state shared by the whole
 * process, so the fixture resets it around each test. Range checks on dates and the date that
 * stands for no limit are covered as well.
 */
#include "domain/system/Datetime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "domain/system/DateTimeExt.h"
#include "domain/system/NonLimit.h"
#include "platform/core/Clock.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/fakes/FakeClock.h"

namespace VRDA::Domain::System {
namespace {

using ::Platform::DateTime;
using ::Platform::DateTimeKind;
using ::Platform::TimeSpan;

DateTime Local(int year, int month, int day, int hour, int minute, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Local);
}

// The members are built in this order and destroyed in reverse: the fake clock exists before it is
// installed, and is uninstalled before it goes away.
struct GameClock : ::testing::Test {
    PlatformTests::TimeZoneGuard zone{"Asia/Tokyo"};
    ::Platform::FakeClock device{DateTime(2019, 10, 31, 6, 20, 0, DateTimeKind::Utc)};
    ::Platform::ScopedClockOverride installed{device};

    // The game clock's base outlives a test, so it is cleared on both sides; a base left behind
    // would make the test of the state before any Init fail.
    GameClock() { Datetime::ResetForTesting(); }
    ~GameClock() override { Datetime::ResetForTesting(); }
};

// 06:20 UTC is 15:20 in Tokyo, nine hours ahead. Without a base, a change to the device clock
// shows at once.
TEST_F(GameClock, BeforeAnyInitItShowsTheDevicesLocalTime) {
    EXPECT_EQ(Datetime::Now(), Local(2019, 10, 31, 15, 20));
    EXPECT_EQ(Datetime::Now().Kind(), DateTimeKind::Local);
    device.AdvanceWallClock(TimeSpan::FromHours(-2));
    EXPECT_EQ(Datetime::Now(), Local(2019, 10, 31, 13, 20));
}

TEST_F(GameClock, AfterInitItFollowsTheStopwatchNotTheDeviceClock) {
    const DateTime server(2020, 1, 2, 3, 4, 5, DateTimeKind::Unspecified);
    Datetime::Init(server);
    EXPECT_EQ(Datetime::Now(), server);
    EXPECT_EQ(Datetime::Now().Kind(), DateTimeKind::Unspecified) << "the base's kind is kept";

    // 12,345,678 ticks are a little over 1.2 s and not a whole millisecond, so any rounding in the
    // stopwatch would show.
    device.AdvanceMonotonic(TimeSpan(12'345'678));
    EXPECT_EQ(Datetime::Now().Ticks(), server.Ticks() + 12'345'678) << "to the tick";
    // Setting the wall clock back and then forward leaves the game time alone, so a player cannot
    // move it by changing the device's date.
    device.AdvanceWallClock(TimeSpan::FromDays(-3));
    device.AdvanceWallClock(TimeSpan::FromDays(10));
    EXPECT_EQ(Datetime::Now().Ticks(), server.Ticks() + 12'345'678);
}

TEST_F(GameClock, EachInitRebasesAlsoBackwards) {
    Datetime::Init(Local(2019, 10, 31, 12, 0));
    device.Advance(TimeSpan::FromMinutes(10));
    // The new base lies before the old one. Had the ten minutes already counted been kept, the
    // reading would be 08:10 instead of 08:00.
    Datetime::Init(Local(2019, 10, 30, 8, 0));
    EXPECT_EQ(Datetime::Now(), Local(2019, 10, 30, 8, 0)) << "a new stopwatch with the new base";
    device.Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(Datetime::Now(), Local(2019, 10, 30, 8, 1, 30));
}

// The arguments are days and hours added to midnight of the current game day. They may pass their
// usual range: 0 days and 24 hours equal 1 day, and -1 hour gives 23:00 of the day before.
TEST_F(GameClock, GetAfterDateTimeCountsFromTodaysMidnightByTheGameClock) {
    Datetime::Init(Local(2019, 10, 31, 15, 20));
    EXPECT_EQ(Datetime::GetAfterDateTime(0, 0), Local(2019, 10, 31, 0, 0));
    EXPECT_EQ(Datetime::GetAfterDateTime(0, 0).Kind(), DateTimeKind::Local);
    EXPECT_EQ(Datetime::GetAfterDateTime(1, 4), Local(2019, 11, 1, 4, 0));
    EXPECT_EQ(Datetime::GetAfterDateTime(0, 24), Datetime::GetAfterDateTime(1, 0));
    EXPECT_EQ(Datetime::GetAfterDateTime(-1, 0), Local(2019, 10, 30, 0, 0));
    EXPECT_EQ(Datetime::GetAfterDateTime(0, -1), Local(2019, 10, 30, 23, 0));

    // One second before the new year checks the carry into the next year. The base is of UTC kind,
    // yet its date is taken as read and the result is marked Local, with no nine-hour shift.
    Datetime::Init(DateTime(2019, 12, 31, 23, 59, 59, DateTimeKind::Utc));
    EXPECT_EQ(Datetime::GetAfterDateTime(1, 0), Local(2020, 1, 1, 0, 0))
        << "the base's reading, whatever its kind";
}

TEST(DateTimeExtTest, IsInRangeIncludesBothEndsAndComparesInstantsOnly) {
    const DateTime start(2019, 10, 1, 0, 0, 0, DateTimeKind::Unspecified);
    const DateTime end(2019, 10, 31, 23, 59, 59, DateTimeKind::Unspecified);
    const TimeSpan tick = TimeSpan(1);
    struct Case {
        DateTime source;
        DateTime startAt;
        DateTime endAt;
        bool inRange;
    };
    // One tick outside either end is out of range. The kinds are mixed to show that they are
    // ignored and no zone is applied. With start after end nothing is in range, not even the ends
    // themselves.
    const Case cases[] = {
        {start, start, start, true},
        {start, start, end, true},
        {end, start, end, true},
        {start - tick, start, end, false},
        {end + tick, start, end, false},
        {DateTime(2019, 10, 15, 12, 0, 0, DateTimeKind::Local), start, end, true},
        {DateTime(2019, 10, 1, 0, 0, 0, DateTimeKind::Local), start, end, true},
        {DateTime(2019, 10, 31, 23, 59, 59, DateTimeKind::Utc), start, end, true},
        {start, end, start, false},
        {end, end, start, false},
        {DateTime(2019, 10, 15), end, start, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.ToString("yyyy-MM-dd HH:mm:ss.fffffff"));
        EXPECT_EQ(DateTimeExt::IsInRange(c.source, c.startAt, c.endAt), c.inRange);
    }
}

// The value has no fraction of a second, so it differs from the largest date the type can hold.
// Comparisons ignore the kind, so the same reading equals it under Local and Utc too.
TEST(NonLimitTest, IsTheLastSecondOfYear9999Unspecified) {
    const DateTime value = NonLimit::Value();
    EXPECT_EQ(value, DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(value.Millisecond(), 0);
    EXPECT_EQ(value.Ticks() % TimeSpan::TicksPerSecond, 0);
    EXPECT_EQ(value.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(NonLimit::LimitLessDate(), value);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Local), NonLimit::LimitLessDate());
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc), NonLimit::LimitLessDate());
}

// Readers on other threads see one whole base or the other, never the ticks of one with the
// kind of the other.
TEST_F(GameClock, ReadersNeverSeeHalfARebasing) {
    // The two bases differ in both ticks and kind, so a mixture of them matches neither. The fake
    // clock is not advanced, so a correct reading equals one base exactly.
    const DateTime first = Local(2019, 10, 31, 12, 0);
    const DateTime second(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    Datetime::Init(first);
    std::atomic<bool> stop{false};
    std::atomic<int> mixed{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                const DateTime now = Datetime::Now();
                // Equality of dates ignores the kind, so it is compared separately; otherwise the
                // ticks of one base with the kind of the other would pass.
                const bool isFirst = now == first && now.Kind() == first.Kind();
                const bool isSecond = now == second && now.Kind() == second.Kind();
                if (!isFirst && !isSecond) {
                    mixed.fetch_add(1);
                }
            }
        });
    }
    for (int i = 0; i < 20'000; ++i) {
        Datetime::Init(i % 2 == 0 ? second : first);
    }
    // Readers loop until this is set, so it has to come before the joins, and the count is read
    // after them, when no reader can still add to it.
    stop.store(true);
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(mixed.load(), 0);
}

}  // namespace
}  // namespace VRDA::Domain::System
