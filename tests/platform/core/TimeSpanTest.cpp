/*
 * Checks a signed duration counted in ticks: its components and totals, its factories, its
 * arithmetic and its parsing by pattern. Results beyond the range have to throw instead of
 * wrapping around. The parsing tests run the throwing and the optional form on the same input, so
 * that the two agree on what is accepted.
 */
#include "platform/core/TimeSpan.h"

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"

namespace Platform {
namespace {

TEST(TimeSpanTest, ComponentsAreTruncatedAndCarryTheSign) {
    // The arguments are days, hours, minutes, seconds and milliseconds.
    const TimeSpan span(1, 2, 3, 4, 567);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 567);
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -567);
    // Components are normalised: 25 hours read as 1 day and 1 hour.
    EXPECT_EQ(TimeSpan(0, 25, 0, 0).Days(), 1);
    EXPECT_EQ(TimeSpan(0, 25, 0, 0).Hours(), 1);
}

TEST(TimeSpanTest, TotalsAreFractional) {
    const TimeSpan span = TimeSpan::FromMinutes(90);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 90);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 5400);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 5'400'000);
    // 90 of the 1440 minutes in a day are one sixteenth.
    EXPECT_DOUBLE_EQ(span.TotalDays(), 1.0 / 16);
    // A tick is 100 nanoseconds, so 10,000 of them make a millisecond.
    EXPECT_DOUBLE_EQ(TimeSpan(1).TotalMilliseconds(), 0.0001);
}

TEST(TimeSpanTest, DoubleFactoriesRoundToTheMillisecond) {
    // 33.3 milliseconds become 33; the halves below round away from zero, to 1 and -1.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0333).Ticks(), 33 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).Ticks(), -TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(TimeSpan::FromHours(-2), TimeSpan(-2, 0, 0));
    EXPECT_THROW(TimeSpan::FromDays(1e300), OverflowException);
}

TEST(TimeSpanTest, ArithmeticAndOverflow) {
    EXPECT_EQ(TimeSpan::FromHours(1) + TimeSpan::FromMinutes(30), TimeSpan::FromMinutes(90));
    EXPECT_EQ(TimeSpan::FromHours(1) - TimeSpan::FromHours(3), TimeSpan::FromHours(-2));
    EXPECT_EQ(TimeSpan::FromHours(-2).Duration(), TimeSpan::FromHours(2));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), OverflowException);
    // The range reaches one tick further below zero than above it, so the minimum has no positive
    // counterpart, and Duration meets the same limit.
    EXPECT_THROW(-TimeSpan::MinValue(), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue().Duration(), OverflowException);
    // The constructor reports an impossible sum as a bad argument, unlike the arithmetic above.
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, 0, 0), ArgumentOutOfRangeException);
}

TEST(TimeSpanTest, ParseExactReadsCustomPatterns) {
    struct Case {
        const char* text;
        const char* format;
        TimeSpan expected;
    };
    // The doubled backslash is C++ escaping; the pattern holds one, which makes the next character
    // literal. A single "m" takes one or two digits, "ff" reads 25 as hundredths, hence 250
    // milliseconds, and quotes enclose longer literal text.
    const Case cases[] = {
        {"3:05", "m\\:s", TimeSpan(0, 3, 5)},
        {"13:5", "m\\:s", TimeSpan(0, 13, 5)},
        {"01:02:03", "hh\\:mm\\:ss", TimeSpan(1, 2, 3)},
        {"2.01:02", "d\\.hh\\:mm", TimeSpan(2, 1, 2, 0)},
        {"00:01.25", "mm\\:ss\\.ff", TimeSpan(0, 0, 0, 1, 250)},
        {"1 min 05", "m' min 'ss", TimeSpan(0, 1, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeSpan::ParseExact(c.text, c.format), c.expected);
        EXPECT_EQ(TimeSpan::TryParseExact(c.text, c.format), c.expected);
    }
}

TEST(TimeSpanTest, ParseExactRefusesOtherShapes) {
    // Each text breaks the shape in one way, such as an extra part, another separator, a missing
    // number, three digits or a leading space.
    for (const char* text : {"3:5:0", "3-05", "", ":05", "3:", "123:05", " 3:05"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TimeSpan::ParseExact(text, "m\\:s"), FormatException);
        EXPECT_EQ(TimeSpan::TryParseExact(text, "m\\:s"), std::nullopt);
    }
    EXPECT_THROW(TimeSpan::ParseExact("1:02", "hh\\:mm"), FormatException);  // "hh" wants two digits
    // The shape fits but 75 exceeds the 59 seconds allowed, so the exception is the overflow one.
    EXPECT_THROW(TimeSpan::ParseExact("3:75", "m\\:s"), OverflowException);
    // More days than a time span holds: refused, not wrapped around.
    EXPECT_THROW(TimeSpan::ParseExact("10675200", "dddddddd"), OverflowException);
    // The optional form gives no value for an overflow either, rather than letting the exception
    // through.
    EXPECT_EQ(TimeSpan::TryParseExact("10675200", "dddddddd"), std::nullopt);
    // The largest whole number of days that fits in 64-bit ticks; one more is refused above.
    EXPECT_EQ(TimeSpan::ParseExact("10675199", "dddddddd").Days(), 10675199);
    EXPECT_THROW(TimeSpan::ParseExact("3:05", "m:s"), FormatException);  // an unescaped literal
}

}  // namespace
}  // namespace Platform
