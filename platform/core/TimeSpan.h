#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A signed length of time in 100-ns ticks, with the arithmetic and components of the .NET type the
// game's rules were written against. Arithmetic that leaves the int64 range throws OverflowException.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    // Like the runtime the game first ran on, the double forms round to the nearest millisecond.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return m_ticks; }

    // Components, each truncated toward zero and carrying the sign of the whole span.
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((m_ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((m_ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((m_ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((m_ticks / TicksPerMillisecond) % 1000); }

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    TimeSpan Duration() const;
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "c" (the default: [-][d.]hh:mm:ss[.fffffff]) or a custom pattern such as "hh\:mm\:ss"; see Format.h.
    std::string ToString(std::string_view format = {}) const;

    // Custom patterns of the same tokens as ToString ("m\:s", "hh\:mm\:ss"). A text of another shape
    // throws FormatException; a component out of its range throws OverflowException.
    static TimeSpan ParseExact(std::string_view text, std::string_view format);
    static std::optional<TimeSpan> TryParseExact(std::string_view text, std::string_view format);

private:
    std::int64_t m_ticks = 0;
};

std::ostream& operator<<(std::ostream& out, const TimeSpan& value);

}  // namespace Platform

template <>
struct std::hash<Platform::TimeSpan> {
    std::size_t operator()(const Platform::TimeSpan& value) const noexcept {
        return std::hash<std::int64_t>()(value.Ticks());
    }
};
