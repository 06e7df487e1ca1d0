/*
 * Turns calendar dates and times into 100-ns tick counts and back, and does arithmetic and zone
 * conversion on those counts. The constructors that take calendar fields check them in DateToTicks
 * and TimeToTicks, while Year, Month, Day and DayOfYear each run GetDateParts afresh on the stored
 * ticks. The Add methods that take a double meet in AddScaled, which rounds to a millisecond and
 * passes on to AddTicks, where leaving the range throws. Zone conversion clamps instead, using
 * offsets from localtime_r. The current time comes from Clock, so an installed replacement governs
 * it too.
 */
#include "platform/core/DateTime.h"

#include <ctime>
#include <ostream>

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace Platform {
namespace {

constexpr int DAYS_PER_YEAR = 365;
constexpr int DAYS_PER_4_YEARS = DAYS_PER_YEAR * 4 + 1;
// A century drops one leap day (36,524 days) and four centuries regain one (146,097 days).
constexpr int DAYS_PER_100_YEARS = DAYS_PER_4_YEARS * 25 - 1;
constexpr int DAYS_PER_400_YEARS = DAYS_PER_100_YEARS * 4 + 1;
// The length of the whole range in milliseconds. AddScaled keeps its double inside this bound so
// that the cast and the multiplication to ticks cannot overflow.
constexpr std::int64_t MAX_MILLISECONDS = (DateTime::MaxTicks + 1) / TimeSpan::TicksPerMillisecond;

// Days before each month, with the year's length at the end. Entry month - 1 is the offset of the
// month's first day, and the difference to the next entry is its length: February has 59 - 31 =
// 28.
constexpr int DAYS_TO_MONTH_365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DAYS_TO_MONTH_366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw ArgumentOutOfRangeException(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const int* days = DateTime::IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    if (day < 1 || day > days[month] - days[month - 1]) {
        throw ArgumentOutOfRangeException(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const std::int64_t y = year - 1;
    // Whole days since 0001-01-01. For 1970-01-01, y is 1969 and the sum is 718,685 + 492 - 19 + 4
    // = 719,162, the day count in UnixEpochTicks.
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        throw ArgumentOutOfRangeException(
            "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;
};

DateParts GetDateParts(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / DAYS_PER_400_YEARS;
    n -= y400 * DAYS_PER_400_YEARS;
    int y100 = n / DAYS_PER_100_YEARS;
    // The last day of a 400-year cycle, such as 2000-12-31, leaves n at 146,096, which divides to
    // 4 centuries. It still belongs to the fourth one, index 3.
    if (y100 == 4) {
        y100 = 3;
    }
    n -= y100 * DAYS_PER_100_YEARS;
    const int y4 = n / DAYS_PER_4_YEARS;
    n -= y4 * DAYS_PER_4_YEARS;
    int y1 = n / DAYS_PER_YEAR;
    // Likewise the 366th day of a leap year: 1,460 / 365 is 4, but the day is in the year with
    // index 3.
    if (y1 == 4) {
        y1 = 3;
    }
    const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    n -= y1 * DAYS_PER_YEAR;
    // The fourth year of a group is leap unless it closes a century (y4 is 24), and then only the
    // fourth century's counts.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    // Dividing by 32 guesses the month low or right, never high, because no month is longer than
    // 31 days. For n = 59 in a common year the guess is 2, and the loop steps on to 3, giving 1
    // March.
    int month = (n >> 5) + 1;
    while (n >= days[month]) {
        ++month;
    }
    return {year, month, n - days[month - 1] + 1, n + 1};
}

// Seconds to add to UTC to get local time, negative west of Greenwich, and whether daylight time
// is in force.
struct ZoneOffset {
    std::int64_t seconds;
    bool daylight;
};

// The process zone's UTC offset at a UTC instant given in seconds since 1970.
ZoneOffset LocalOffsetAt(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        // An instant the C library cannot convert is treated as having no offset, so conversion
        // never throws for it.
        return {0, false};
    }
    return {static_cast<std::int64_t>(local.tm_gmtoff), local.tm_isdst > 0};
}

// Plain division truncates toward zero, which would put instants before 1970 in the wrong second:
// one tick before the epoch must give second -1, not 0.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t q = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) {
        --q;
    }
    return q;
}

// Limits first, because the checked constructor throws outside the range. Shifting a value near
// either end by a zone offset can leave it.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    if (ticks > DateTime::MaxTicks) {
        ticks = DateTime::MaxTicks;
    } else if (ticks < DateTime::MinTicks) {
        ticks = DateTime::MinTicks;
    }
    return DateTime(ticks, kind);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException(
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), m_kind(kind) {
    if (millisecond < 0 || millisecond >= 1000) {
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.");
    }
    m_ticks += static_cast<std::int64_t>(millisecond) * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() {
    return Clock::Instance().LocalNow();
}
DateTime DateTime::UtcNow() {
    return Clock::Instance().UtcNow();
}
DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException("Year must be between 1 and 9999.");
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    }
    const int* days = IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    return days[month] - days[month - 1];
}

int DateTime::Year() const {
    return GetDateParts(m_ticks).year;
}
int DateTime::Month() const {
    return GetDateParts(m_ticks).month;
}
int DateTime::Day() const {
    return GetDateParts(m_ticks).day;
}
int DateTime::DayOfYear() const {
    return GetDateParts(m_ticks).dayOfYear;
}

Platform::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Platform::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind, Unchecked{});
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Tests against the room left on either side rather than the sum, which could overflow for a
    // value near the limits of 64 bits.
    if (value > MaxTicks - m_ticks || value < MinTicks - m_ticks) {
        throw ArgumentOutOfRangeException(
            "The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(m_ticks + value, m_kind, Unchecked{});
}

DateTime DateTime::AddScaled(double value, std::int64_t millisecondsPerUnit) const {
    // Adding half a unit away from zero makes the truncating cast below round to nearest: 1.6
    // becomes 2.1 and then 2, and -1.6 becomes -2.1 and then -2.
    const double milliseconds = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is thrown out
    // as well.
    if (!(milliseconds > -static_cast<double>(MAX_MILLISECONDS) &&
          milliseconds < static_cast<double>(MAX_MILLISECONDS))) {
        throw ArgumentOutOfRangeException("Value to add was out of range.");
    }
    return AddTicks(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(value, 1);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(value, 1000);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(value, 60'000);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(value, 3'600'000);
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(value, 86'400'000);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) {
        return *this;
    }
    // The offset is looked up by whole seconds, but it is added to the full ticks, so the fraction
    // of a second survives.
    const std::int64_t unixSeconds = FloorDiv(m_ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
    const ZoneOffset offset = LocalOffsetAt(unixSeconds);
    return Clamped(m_ticks + offset.seconds * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) {
        return *this;
    }
    // The reading as if it were UTC; the offsets in force a day either side are the only candidates.
    const std::int64_t asIfUtc = FloorDiv(m_ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
    const ZoneOffset before = LocalOffsetAt(asIfUtc - 86'400);
    const ZoneOffset after = LocalOffsetAt(asIfUtc + 86'400);
    // A candidate fits when the instant it leads to really has that offset in the zone.
    const bool beforeFits = LocalOffsetAt(asIfUtc - before.seconds).seconds == before.seconds;
    const bool afterFits = LocalOffsetAt(asIfUtc - after.seconds).seconds == after.seconds;
    // Take offsets of -4 h in daylight and -5 h in standard time. When clocks go back, 01:30 fits
    // both and becomes 06:30 UTC; when they go forward, 02:30 fits neither and becomes 07:30 UTC.
    ZoneOffset chosen = before;
    if (beforeFits && afterFits) {
        // A reading that happens twice (clocks set back) is taken as standard time.
        chosen = before.daylight ? after : before;
    } else if (afterFits) {
        chosen = after;
    } else if (!beforeFits) {
        // A reading that never happens (clocks set forward) uses the standard offset.
        chosen = before.daylight ? after : before;
    }
    return Clamped(m_ticks - chosen.seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view format) const {
    return Text::Format::ToString(*this, format);
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) {
    // Indexed by the numeric value of DateTimeKind, so the order must follow that enum.
    static constexpr const char* KINDS[] = {"Unspecified", "Utc", "Local"};
    return out << value.ToString("yyyy-MM-dd HH:mm:ss.fffffff") << " ("
               << KINDS[static_cast<int>(value.Kind())] << ")";
}

}  // namespace Platform
