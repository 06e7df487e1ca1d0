#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/fakes/FakeClock.h"

namespace Platform {
namespace {

using PlatformTests::TimeZoneGuard;

TEST(DateTimeTest, TicksCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9'999);
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime::MinValue(), DateTime());
}

TEST(DateTimeTest, CalendarFieldsComeBackFromTicks) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {2019, 10, 31, 15, 20, 30, 123, DayOfWeek::Thursday, 304},
        {2000, 2, 29, 23, 59, 59, 999, DayOfWeek::Tuesday, 60},
        {1900, 3, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 60},  // 1900 is not a leap year
        {2020, 12, 31, 12, 0, 0, 0, DayOfWeek::Thursday, 366},
        {2019, 11, 3, 0, 0, 0, 0, DayOfWeek::Sunday, 307},
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        const DateTime value(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        SCOPED_TRACE(value);
        EXPECT_EQ(value.Year(), c.year);
        EXPECT_EQ(value.Month(), c.month);
        EXPECT_EQ(value.Day(), c.day);
        EXPECT_EQ(value.Hour(), c.hour);
        EXPECT_EQ(value.Minute(), c.minute);
        EXPECT_EQ(value.Second(), c.second);
        EXPECT_EQ(value.Millisecond(), c.millisecond);
        EXPECT_EQ(value.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(value.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(value.Date(), DateTime(c.year, c.month, c.day));
    }
    EXPECT_EQ(static_cast<int>(DayOfWeek::Sunday), 0);
    EXPECT_EQ(static_cast<int>(DayOfWeek::Saturday), 6);
}

TEST(DateTimeTest, FieldsOutOfRangeAreRefused) {
    EXPECT_NO_THROW(DateTime(2020, 2, 29));
    EXPECT_THROW(DateTime(2019, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2019, 4, 31), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2019, 13, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2019, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2019, 1, 1, 0, 60, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2019, 1, 1, 0, 0, 60), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2019, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
}

TEST(DateTimeTest, ComparisonLooksAtTicksOnly) {
    const DateTime local(2019, 10, 31, 15, 20, 0, DateTimeKind::Local);
    const DateTime unspecified(2019, 10, 31, 15, 20, 0, DateTimeKind::Unspecified);
    const DateTime utc(2019, 10, 31, 15, 20, 0, DateTimeKind::Utc);
    EXPECT_EQ(local, unspecified);
    EXPECT_EQ(local, utc);
    EXPECT_LT(unspecified, local.AddTicks(1));
    EXPECT_GT(utc, local.AddTicks(-1));
    EXPECT_EQ(std::hash<DateTime>()(local), std::hash<DateTime>()(utc));
}

TEST(DateTimeTest, AddingKeepsTheKindAndCrossesMonthsAndYears) {
    const DateTime start(2019, 12, 31, 23, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(start.AddHours(1), DateTime(2020, 1, 1));
    EXPECT_EQ(start.AddHours(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(start.AddDays(-31), DateTime(2019, 11, 30, 23, 0, 0));
    EXPECT_EQ(start.AddDays(60), DateTime(2020, 2, 29, 23, 0, 0));
    EXPECT_EQ(start.AddMinutes(90), DateTime(2020, 1, 1, 0, 30, 0));
    EXPECT_EQ(start.AddSeconds(-1), DateTime(2019, 12, 31, 22, 59, 59));
    EXPECT_EQ(start.AddMilliseconds(1500), DateTime(2019, 12, 31, 23, 0, 1, 500));
    EXPECT_EQ(start.AddTicks(7).Ticks() - start.Ticks(), 7);
    EXPECT_EQ(start + TimeSpan::FromHours(2), DateTime(2020, 1, 1, 1, 0, 0));
    EXPECT_EQ(start - TimeSpan::FromHours(2), DateTime(2019, 12, 31, 21, 0, 0));
}

TEST(DateTimeTest, FractionalAddsRoundToTheMillisecond) {
    const DateTime start(2019, 10, 31);
    EXPECT_EQ(start.AddSeconds(0.0004), start);
    EXPECT_EQ(start.AddMilliseconds(0.5), start.AddTicks(TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start.AddMilliseconds(-0.5), start.AddTicks(-TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start.AddDays(0.5), DateTime(2019, 10, 31, 12, 0, 0));
}

TEST(DateTimeTest, LeavingTheRangeThrows) {
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddDays(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddDays(1e10), ArgumentOutOfRangeException);
    EXPECT_NO_THROW(DateTime::MaxValue().AddTicks(0));
}

TEST(DateTimeTest, SubtractionGivesTheSpanBetween) {
    const DateTime a(2019, 10, 31, 15, 20, 0);
    const DateTime b(2019, 11, 1, 4, 0, 0);
    EXPECT_EQ(b - a, TimeSpan(0, 12, 40, 0));
    EXPECT_EQ(a - b, -TimeSpan(0, 12, 40, 0));
    EXPECT_EQ(a.Subtract(a), TimeSpan::Zero());
}

TEST(DateTimeTest, LocalTimeFollowsTheProcessZone) {
    const DateTime utc(2019, 10, 31, 6, 20, 0, DateTimeKind::Utc);
    {
        TimeZoneGuard zone("Asia/Tokyo");
        const DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local, DateTime(2019, 10, 31, 15, 20, 0));
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToUniversalTime(), utc);
        EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
        // An unspecified value counts as UTC going to local and as local going to UTC.
        EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Unspecified).ToLocalTime(), local);
        EXPECT_EQ(DateTime::SpecifyKind(local, DateTimeKind::Unspecified).ToUniversalTime(), utc);
        // Conversions that are already done change nothing.
        EXPECT_EQ(local.ToLocalTime(), local);
        EXPECT_EQ(utc.ToUniversalTime(), utc);
        // Results beyond the range are clamped to it.
        EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
        EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
    }
    {
        TimeZoneGuard zone("UTC");
        EXPECT_EQ(utc.ToLocalTime(), utc);
        EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    }
}

TEST(DateTimeTest, LocalReadingsAroundDaylightSavingChangesUseStandardTime) {
    TimeZoneGuard zone("America/New_York");
    // 01:30 happens twice on 2019-11-03; 02:30 never happens on 2019-03-10.
    EXPECT_EQ(DateTime(2019, 11, 3, 1, 30, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2019, 11, 3, 6, 30, 0));
    EXPECT_EQ(DateTime(2019, 3, 10, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2019, 3, 10, 7, 30, 0));
    EXPECT_EQ(DateTime(2019, 7, 1, 12, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2019, 7, 1, 16, 0, 0));
    EXPECT_EQ(DateTime(2019, 7, 1, 16, 0, 0, DateTimeKind::Utc).ToLocalTime(),
              DateTime(2019, 7, 1, 12, 0, 0));
}

TEST(DateTimeTest, NowReadsTheInstalledClock) {
    TimeZoneGuard zone("Asia/Tokyo");
    FakeClock clock(DateTime(2019, 10, 31, 23, 30, 0, DateTimeKind::Utc));
    ScopedClockOverride installed(clock);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2019, 10, 31, 23, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2019, 11, 1, 8, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2019, 11, 1));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
}

}  // namespace
}  // namespace Platform
