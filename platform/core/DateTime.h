#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/TimeSpan.h"

namespace Platform {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day as 100-ns ticks since 0001-01-01 00:00:00, with a kind that says
// whether the reading is UTC, local or neither. Equality and order look at the ticks only, so a local
// and an unspecified value with the same reading are equal. Local time is the process time zone
// (TZ, read by tzset); the device's now comes from the injectable Clock.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks =
        3'652'059LL * TimeSpan::TicksPerDay - 1;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 719'162LL * TimeSpan::TicksPerDay;  // 1970-01-01

    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException outside MinValue..MaxValue.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Each field is checked (month 1-12, day within the month, hour 0-23, minute and second 0-59,
    // millisecond 0-999); a field out of range throws ArgumentOutOfRangeException.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() {
        return DateTime(MinTicks, DateTimeKind::Unspecified, Unchecked{});
    }
    static constexpr DateTime MaxValue() {
        return DateTime(MaxTicks, DateTimeKind::Unspecified, Unchecked{});
    }

    // The device's clock (Clock::Instance()): local time (kind Local), UTC (kind Utc), today at 00:00 local.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
        return DateTime(value.m_ticks, kind, Unchecked{});
    }

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int Hour() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    Platform::DayOfWeek DayOfWeek() const;
    // The same day at 00:00:00, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

    // Each answer keeps the kind; a result outside MinValue..MaxValue throws ArgumentOutOfRangeException.
    // The double forms round to the nearest millisecond, as the runtime the game first ran on did.
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime Subtract(TimeSpan value) const { return AddTicks(-value.Ticks()); }
    TimeSpan Subtract(DateTime value) const { return TimeSpan(m_ticks - value.m_ticks); }

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(DateTime value) const { return Subtract(value); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

    // Through the process time zone. ToLocalTime reads a UTC or unspecified value as UTC; ToUniversalTime
    // reads a local or unspecified value as local. Results that leave the range are clamped to it.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return m_ticks <=> other.m_ticks;
    }

    // Formatting by the custom and standard patterns of Format.h; the default is "MM/dd/yyyy HH:mm:ss".
    std::string ToString(std::string_view format = {}) const;

    // Exactly the given custom pattern (digits, literals; e.g. "yyyy-MM-dd HH:mm:ss"), culture-free and
    // without surrounding white space; answers kind Unspecified. Anything else throws FormatException.
    static DateTime ParseExact(std::string_view text, std::string_view format);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);

    // The general forms servers and master data use: "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss", an
    // optional fraction, "T" between date and time, a date alone, an HTTP date. Without a zone the answer
    // is kind Unspecified; with "Z", "GMT", "UTC" or an offset it is converted to local time, kind Local.
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text);

    // An HTTP "Date" header value (IMF-fixdate, or the obsolete RFC 850 and asctime forms), which is
    // GMT, converted to the device's local time, kind Local.
    static DateTime ParseHttpDate(std::string_view text);
    static std::optional<DateTime> TryParseHttpDate(std::string_view text);

private:
    struct Unchecked {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Unchecked) : m_ticks(ticks), m_kind(kind) {}
    DateTime AddScaled(double value, std::int64_t millisecondsPerUnit) const;

    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

std::ostream& operator<<(std::ostream& out, const DateTime& value);

}  // namespace Platform

template <>
struct std::hash<Platform::DateTime> {
    std::size_t operator()(const Platform::DateTime& value) const noexcept {
        return std::hash<std::int64_t>()(value.Ticks());
    }
};
