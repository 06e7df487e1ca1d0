/*
 * Builds, converts, combines and parses lengths of time held as one int64 count of 100-ns ticks.
 * The double factories go through one helper that rounds to whole milliseconds, while the
 * component constructors sum in 64 bits and check the total before scaling it to ticks. Both parse
 * entry points share one pattern walk that reports an outcome instead of throwing, so one can turn
 * a failure into an exception and the other into an empty optional. Results out of range are
 * refused, not wrapped.
 */
#include "platform/core/TimeSpan.h"

#include <cmath>
#include <ostream>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/PatternTokens.h"

namespace Platform {
namespace {

// Division truncates toward zero, so a total inside these bounds can be scaled back to ticks
// without overflow: 922,337,203,685 seconds times 10,000,000 still fits, one second more does not.
constexpr std::int64_t MAX_SECONDS = INT64_MAX / TimeSpan::TicksPerSecond;
constexpr std::int64_t MIN_SECONDS = INT64_MIN / TimeSpan::TicksPerSecond;
constexpr std::int64_t MAX_MILLISECONDS = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MIN_MILLISECONDS = INT64_MIN / TimeSpan::TicksPerMillisecond;

// Adds half a millisecond away from zero and lets the cast truncate, so halves round outward.
// FromSeconds(0.0016) gives 1.6 + 0.5 = 2.1, hence 2 ms or 20,000 ticks; the negative gives -2 ms.
TimeSpan Interval(double value, double scale) {
    if (std::isnan(value)) {
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    }
    const double milliseconds = value * scale + (value >= 0 ? 0.5 : -0.5);
    // This check has to come before the cast, since converting a double outside the int64 range is
    // undefined. Infinities end here too.
    if (milliseconds > static_cast<double>(MAX_MILLISECONDS) ||
        milliseconds < static_cast<double>(MIN_MILLISECONDS)) {
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

// A read position that only moves forward over the text. A failed Digits keeps what it consumed,
// so its caller must give up the parse and not try another reading.
struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    // Reads between min and max decimal digits; false when fewer than min are there.
    bool Digits(int min, int max, std::int64_t& value) {
        value = 0;
        int count = 0;
        while (count < max && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++count;
        }
        return count >= min;
    }
    bool Literal(char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
};

enum class ParseOutcome { Ok, BadFormat, BadText, Overflow };

// Walks the pattern one run of equal letters at a time and writes result only on Ok. Reading is
// greedy and never backs up: for "hmm" and "123", h takes 12 and mm finds a single digit, which is
// BadText.
ParseOutcome ParseByFormat(std::string_view text, std::string_view format, TimeSpan& result) {
    Cursor input{text};
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fractionTicks = 0;
    bool seenDays = false, seenHours = false, seenMinutes = false, seenSeconds = false, seenFraction = false;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        int length = PatternTokens::RepeatCount(format, i);
        auto component = [&](bool& seen, std::int64_t& value, int maxLength, int minDigits,
                             int maxDigits) -> ParseOutcome {
            // A run that is too long or a component named twice is the pattern's mistake, whatever
            // the text holds.
            if (length > maxLength || seen) {
                return ParseOutcome::BadFormat;
            }
            seen = true;
            return input.Digits(minDigits, maxDigits, value) ? ParseOutcome::Ok : ParseOutcome::BadText;
        };
        ParseOutcome step = ParseOutcome::Ok;
        switch (c) {
            case 'h':
                // h takes one or two digits, hh exactly two; m and s work alike.
                step = component(seenHours, hours, 2, length, 2);
                break;
            case 'm':
                step = component(seenMinutes, minutes, 2, length, 2);
                break;
            case 's':
                step = component(seenSeconds, seconds, 2, length, 2);
                break;
            case 'd':
                // A single d takes one to eight digits, a longer run exactly its own length, so dd
                // reads two. The cap of eight keeps the value far inside int64.
                step = component(seenDays, days, 8, length < 2 ? 1 : length, length < 2 ? 8 : length);
                break;
            case 'f':
            case 'F': {
                if (length > 7 || seenFraction) {
                    return ParseOutcome::BadFormat;
                }
                seenFraction = true;
                const std::size_t start = input.pos;
                std::int64_t digits = 0;
                // f needs as many digits as the run is long; F takes up to that many, even none.
                if (!input.Digits(c == 'f' ? length : 0, length, digits)) {
                    return ParseOutcome::BadText;
                }
                const int read = static_cast<int>(input.pos - start);
                fractionTicks = digits;
                // Scales to seven places, the resolution of a tick: fff with 250 has read three
                // digits and is multiplied by ten four times, giving 2,500,000 ticks or 0.25 s.
                for (int k = read; k < 7; ++k) {
                    fractionTicks *= 10;
                }
                break;
            }
            case '\'':
            case '"':
            case '\\':
                // A value here ends the parse with that outcome; without one, length decides how
                // far the pattern moves on below.
                if (const auto failed = PatternTokens::MatchLiteral<ParseOutcome>(format, i, input, length)) {
                    return *failed;
                }
                break;
            case '%':
                // "%h" is the one-letter custom form of "h".
                length = 1;
                break;
            default:
                // A separator such as a colon lands here unless the pattern quotes or escapes it.
                return ParseOutcome::BadFormat;
        }
        if (step != ParseOutcome::Ok) {
            return step;
        }
        i += static_cast<std::size_t>(length);
    }
    if (!input.AtEnd()) {
        return ParseOutcome::BadText;
    }
    // Ranges are checked only once the whole text has matched, so for "hh\:mm" the text 25:xx is
    // BadText while 25:00 is Overflow. Days have no limit of their own here.
    if (hours > 23 || minutes > 59 || seconds > 59) {
        return ParseOutcome::Overflow;
    }
    // Enough days overflow the tick count: worked out wide, then checked against TimeSpan's range.
    const __int128 wide = (((static_cast<__int128>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) *
                              TimeSpan::TicksPerSecond +
                          fractionTicks;
    // Digits reads no sign, so no component is negative and only the upper limit needs a check.
    // 10,675,200 days already exceed it.
    if (wide > INT64_MAX) {
        return ParseOutcome::Overflow;
    }
    const auto ticks = static_cast<std::int64_t>(wide);
    result = TimeSpan(ticks);
    return ParseOutcome::Ok;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Components may lie outside their usual range and carry over: 0, 90, 0 gives 5,400 seconds,
    // or 1:30:00. Widening before the multiplication keeps it from overflowing int.
    const std::int64_t total =
        static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds;
    if (total > MAX_SECONDS || total < MIN_SECONDS) {
        throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    }
    m_ticks = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t total =
        (static_cast<std::int64_t>(days) * 3600 * 24 + static_cast<std::int64_t>(hours) * 3600 +
         static_cast<std::int64_t>(minutes) * 60 + seconds) *
            1000 +
        milliseconds;
    // Even the largest int day count makes only about 1.9e17 milliseconds, so total itself fits
    // int64; the step to ticks is what could overflow.
    if (total > MAX_MILLISECONDS || total < MIN_MILLISECONDS) {
        throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    }
    m_ticks = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1.0);
}

// Multiplying by the reciprocal, not dividing, gives the same last bit as the runtime the game's
// arithmetic was written against.
double TimeSpan::TotalDays() const {
    return static_cast<double>(m_ticks) * (1.0 / TicksPerDay);
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(m_ticks) * (1.0 / TicksPerHour);
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(m_ticks) * (1.0 / TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(m_ticks) * (1.0 / TicksPerSecond);
}
double TimeSpan::TotalMilliseconds() const {
    const double value = static_cast<double>(m_ticks) * (1.0 / TicksPerMillisecond);
    // Caps the result at whole milliseconds: MaxValue would come to about 922,337,203,685,477.58
    // and is returned as 922,337,203,685,477.
    const double limit = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    return value > limit ? limit : (value < -limit ? -limit : value);
}

TimeSpan TimeSpan::Duration() const {
    // The int64 minimum has no positive counterpart, so negating it below would be undefined.
    if (m_ticks == INT64_MIN) {
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value "
            "of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (m_ticks == INT64_MIN) {
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-m_ticks);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t sum = 0;
    // The builtin reports overflow where a plain signed addition would be undefined, so sum is
    // used only when it fits.
    if (__builtin_add_overflow(m_ticks, other.m_ticks, &sum)) {
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &difference)) {
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(difference);
}

std::string TimeSpan::ToString(std::string_view format) const {
    return Text::Format::ToString(*this, format);
}

TimeSpan TimeSpan::ParseExact(std::string_view text, std::string_view format) {
    TimeSpan result;
    switch (ParseByFormat(text, format, result)) {
        case ParseOutcome::Ok:
            return result;
        case ParseOutcome::BadFormat:
            throw FormatException("Input string was not in a correct format.");
        case ParseOutcome::BadText:
            throw FormatException("String '" + std::string(text) +
                                  "' was not recognized as a valid TimeSpan.");
        case ParseOutcome::Overflow:
            break;
    }
    throw OverflowException(
        "The TimeSpan could not be parsed because at least one of the numeric components is out of range.");
}

std::optional<TimeSpan> TimeSpan::TryParseExact(std::string_view text, std::string_view format) {
    TimeSpan result;
    // All three failures give the same empty result, a faulty pattern included.
    if (ParseByFormat(text, format, result) != ParseOutcome::Ok) {
        return std::nullopt;
    }
    return result;
}

std::ostream& operator<<(std::ostream& out, const TimeSpan& value) {
    return out << value.ToString();
}

}  // namespace Platform
