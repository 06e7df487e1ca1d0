/*
 * Pins the exact text that the formatter yields for integers, floating-point numbers, booleans,
 * dates and time spans, along with its rounding helper and its placeholder strings. The larger
 * tests walk a table of value, format and expected text, and a SCOPED_TRACE names the row that
 * failed, because the assertion line is the same for the whole table. Formats that can't be read
 * must end in FormatException instead of some best-effort text. Two rounding rules live side by
 * side here: formatting takes a half away from zero, while RoundHalfToEven takes it to the even
 * neighbour.
 */
#include "platform/core/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Exceptions.h"
#include "tests/support/TestEnvironment.h"

namespace Platform::Text {
namespace {

TEST(FormatTest, Integers) {
    struct Case {
        std::int64_t value;
        const char* format;
        const char* expected;
    };
    // A comma at the end of the digit pattern divides by 1000 before rounding: 1234567 with
    // "#,##0," becomes 1234.567, then 1235, then "1,235". "0,," divides twice. "#" drops a zero
    // altogether, so 0 gives an empty string, while "0" forces a digit. Sections split by
    // semicolons serve positive, negative and zero; the negative one writes its own sign, so -5
    // shows as "(5)". The D width counts digits and not the minus, hence "-05".
    const Case cases[] = {
        {42, "", "42"},
        {-42, "G", "-42"},
        {1234567, "#,0", "1,234,567"},
        {-1234, "#,0", "-1,234"},
        {0, "#,0", "0"},
        {999, "#,0", "999"},
        {1234, "#,#", "1,234"},
        {0, "#,#", ""},
        {0, "#", ""},
        {1234567, "N0", "1,234,567"},
        {1234, "N", "1,234.00"},
        {-1234, "N1", "-1,234.0"},
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {7, "D3", "007"},
        {7, "D", "7"},
        {5, "00", "05"},
        {123, "00", "123"},
        {1, "0000", "0001"},
        {2019, "0000", "2019"},
        {1234, "0.00", "1234.00"},
        {12345, "G3", "1.23E+04"},
        {255, "x2", "ff"},
        {10, "X", "A"},
        {10, "X4", "000A"},
        {1234567, "#,##0,", "1,235"},
        {1234567890, "0,,", "1235"},
        {5, "0%", "500%"},
        {-5, "#;(#)", "(5)"},
        {0, "#;(#);zero", "zero"},
        {12, "'#'0", "#12"},
        {12, "\\#0", "#12"},
        {12, "0 pt", "12 pt"},
        {1234, "0.0E+00", "1.2E+03"},
    };
    // The trace carries the format as well as the value, since values such as 1234 and 0 occur in
    // several rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + std::to_string(c.value));
        EXPECT_EQ(Format::ToString(c.value, c.format), c.expected);
    }
    // The two ends of the 64-bit ranges. The magnitude of the minimum is one more than the signed
    // maximum, so negating it in its own type would overflow, and the unsigned maximum would read
    // as -1 if it went through a signed type.
    EXPECT_EQ(Format::ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Format::ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    // Hexadecimal shows a negative number as its two's complement in the width of its type.
    EXPECT_EQ(Format::ToString(-1, "X"), "FFFFFFFF");
    // The argument's type sets the digit count: 64 bits give sixteen digits here, and 16 bits give
    // four below. A plain -1 would be an int and give eight.
    EXPECT_EQ(Format::ToString(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Format::ToString(std::int16_t{-1}, "X"), "FFFF");
}

TEST(FormatTest, Doubles) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // Without a format a double shows at most 15 significant digits. It turns to an exponent from
    // 1E+15 upwards and at 1E-05, while 0.0001 stays plain. "R" must give back the same double
    // when read, so 1.0 / 3 needs 17 digits where 0.1 is content with its short form. A result
    // that rounds to zero loses its minus, as -0.001 with "0.##" shows. "P0" multiplies by 100 and
    // puts a space before the percent sign.
    const Case cases[] = {
        {0.1, "", "0.1"},
        {1.0 / 3, "", "0.333333333333333"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-0.0, "", "0"},
        {-1.5, "", "-1.5"},
        {2.5, "N0", "3"},  // half away from zero, not to even
        {3.5, "N0", "4"},
        {-2.5, "N0", "-3"},
        {0.125, "N2", "0.13"},
        {1234.5678, "N2", "1,234.57"},
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {1.005, "0.##", "1.01"},  // cut to 15 digits first: 1.00500000000000
        {-0.001, "0.##", "0"},
        {0.5, "0", "1"},
        {12.3456, "0.0", "12.3"},
        {7.0, "00", "07"},
        {1e16, "#,0", "10,000,000,000,000,000"},
        {1234.5, "F1", "1234.5"},
        {1234.5, "F", "1234.50"},
        {1234.5, "E2", "1.23E+003"},
        {12.345, "G3", "12.3"},
        {0.25, "P0", "25 %"},
        {0.1, "R", "0.1"},
        {1.0 / 3, "R", "0.33333333333333331"},
        {std::nan(""), "N2", "NaN"},
        {std::numeric_limits<double>::infinity(), "", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "#,0", "-Infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + std::to_string(c.value));
        EXPECT_EQ(Format::ToString(c.value, c.format), c.expected);
    }
    // D and X are accepted for integers but refused for a double, even though both letters are
    // known.
    EXPECT_THROW(Format::ToString(1.5, "D2"), FormatException);
    EXPECT_THROW(Format::ToString(1.5, "X"), FormatException);
}

// A float has to be cut to seven digits as a float. Widened to double and shown with 15 digits,
// 0.1f would read 0.100000001490116.
TEST(FormatTest, FloatsShowSevenSignificantDigits) {
    struct Case {
        float value;
        const char* format;
        const char* expected;
    };
    // The cut comes before the layout: 123456789.0f is stored as 123456792, becomes 1.234568E+08
    // at seven digits, and "N0" then fills up with zeros to "123,456,800". The exponent form
    // starts one digit past the limit, so 1234567 stays plain and 12345678 does not.
    const Case cases[] = {
        {0.1f, "", "0.1"},
        {1.1f, "", "1.1"},
        {1.0f / 3, "", "0.3333333"},
        {1234567.0f, "", "1234567"},
        {12345678.0f, "", "1.234568E+07"},
        {0.00001f, "", "1E-05"},
        {2.5f, "N0", "3"},
        {100.0f, "0.##", "100"},
        {3.14159f, "0.00", "3.14"},
        {123456789.0f, "N0", "123,456,800"},
        {1.0f / 3, "R", "0.333333343"},
        {0.1f, "R", "0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + std::to_string(c.value));
        EXPECT_EQ(Format::ToString(c.value, c.format), c.expected);
    }
}

// A bool converts silently to int in C++, so these calls must not end in the integer path, which
// would print 1 and 0.
TEST(FormatTest, BooleansAreCapitalised) {
    EXPECT_EQ(Format::ToString(true), "True");
    EXPECT_EQ(Format::ToString(false), "False");
}

// "Q" is no known number format. "R" is known, but it is accepted for floating-point values only,
// so an integer is refused.
TEST(FormatTest, MalformedNumberFormatsThrow) {
    EXPECT_THROW(Format::ToString(1, "Q"), FormatException);
    EXPECT_THROW(Format::ToString(1, "R"), FormatException);
}

TEST(FormatTest, DateCustomPatterns) {
    // The rows of Local kind expect an offset of +09:00, so the zone is set before they are
    // formatted. Otherwise their text would depend on the machine that runs the test.
    PlatformTests::TimeZoneGuard zone("Asia/Tokyo");
    // A tick is 100 nanoseconds, so this adds 0.0456789 seconds. The fraction is cut and not
    // rounded: 45.6789 ms gives "045" for "fff" and "04" for "ff".
    const DateTime morning = DateTime(2019, 11, 1, 9, 5, 3).AddTicks(456'789);
    // On the twelve-hour clock 21 becomes 9 PM, and hour 0 of the next value becomes 12 AM, not 0.
    const DateTime evening(2019, 11, 1, 21, 5, 0);
    const DateTime midnight(2019, 11, 1, 0, 5, 0);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    };
    // A single letter is a standard format, so "d" gives the whole date; "%d" forces the custom
    // reading and gives the day, "1". "u" and "r" append Z and GMT without shifting the hour,
    // while "o" takes its ending from the kind: Z, an offset or nothing. The Japanese literals are
    // split after an escape such as \x88 because a following d or 1 would be read as one more hex
    // digit.
    const Case cases[] = {
        {morning, "yyyy/MM/dd HH:mm", "2019/11/01 09:05"},
        {morning, "yyyy-MM-dd HH:mm:ss", "2019-11-01 09:05:03"},
        {morning, "MM/dd", "11/01"},
        {morning, "MM/dd HH:mm", "11/01 09:05"},
        {morning, "HH:mm", "09:05"},
        {morning, "H:m:s", "9:5:3"},
        {morning,
         "M\xE6\x9C\x88"
         "d\xE6\x97\xA5",
         "11\xE6\x9C\x88"
         "1\xE6\x97\xA5"},  // M月d日
        {morning,
         "yyyy\xE5\xB9\xB4MM\xE6\x9C\x88"
         "dd\xE6\x97\xA5",
         "2019\xE5\xB9\xB4"
         "11\xE6\x9C\x88"
         "01\xE6\x97\xA5"},  // yyyy年MM月dd日
        {morning, "yy/M/d", "19/11/1"},
        {morning, "yyMMdd_HHmm", "191101_0905"},
        {morning, "ss.fff", "03.045"},
        {morning, "ff", "04"},
        {morning, "FFFFFFF", "0456789"},
        {DateTime(2019, 11, 1, 9, 5, 3), "ss.FFF", "03"},
        {morning, "h:mm tt", "9:05 AM"},
        {evening, "h:mm tt", "9:05 PM"},
        {midnight, "hh:mm t", "12:05 A"},
        {morning, "dddd yyyy/MM/dd HH:mm:ss:ff", "Friday 2019/11/01 09:05:03:04"},
        {morning, "M/d(ddd)", "11/1(Fri)"},
        {morning, "MMM MMMM", "Nov November"},
        {morning, "%d", "1"},
        {morning, "'yyyy'\\y", "yyyyy"},
        {DateTime(5, 1, 2), "yyyy yy y", "0005 05 5"},
        {morning, "", "11/01/2019 09:05:03"},
        {morning, "d", "11/01/2019"},
        {morning, "s", "2019-11-01T09:05:03"},
        {morning, "u", "2019-11-01 09:05:03Z"},
        {morning, "r", "Fri, 01 Nov 2019 09:05:03 GMT"},
        {DateTime::SpecifyKind(morning, DateTimeKind::Utc), "o", "2019-11-01T09:05:03.0456789Z"},
        {DateTime::SpecifyKind(morning, DateTimeKind::Local), "o", "2019-11-01T09:05:03.0456789+09:00"},
        {morning, "o", "2019-11-01T09:05:03.0456789"},
        {DateTime::SpecifyKind(morning, DateTimeKind::Local), "z zz zzz", "+9 +09 +09:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Format::ToString(c.value, c.format), c.expected);
        // The member function must agree with the free one for the same row.
        EXPECT_EQ(c.value.ToString(c.format), c.expected);
    }
    // In turn: an open quote, eight fraction digits where seven is the resolution of a tick, a
    // percent with nothing after it, a backslash with nothing to escape, and an unknown standard
    // letter.
    for (const char* bad : {"'abc", "ffffffff", "%", "\\", "Q"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Format::ToString(morning, bad), FormatException);
    }
}

TEST(FormatTest, TimeSpanPatterns) {
    // Five arguments are days, hours, minutes, seconds and milliseconds. With four the
    // milliseconds fall away, and with three the days as well.
    const TimeSpan span(0, 1, 2, 3, 0);
    const TimeSpan long_(1, 2, 3, 4, 500);
    struct Case {
        TimeSpan value;
        const char* format;
        const char* expected;
    };
    // "c" writes days and fraction only when they are not zero. "g" also drops the hour's leading
    // zero and trims the fraction, whereas "G" always shows days and seven decimals. In the
    // fourth-from-days row, 26 hours are one day and 2 hours, so "hh" gives "02".
    const Case cases[] = {
        {span, "", "01:02:03"},
        {long_, "c", "1.02:03:04.5000000"},
        {-span, "c", "-01:02:03"},
        {TimeSpan(0, 1, 2, 3, 500), "g", "1:02:03.5"},
        {span, "G", "0:01:02:03.0000000"},
        {span, "hh\\:mm\\:ss", "01:02:03"},
        {TimeSpan(0, 26, 3, 4), "hh", "02"},  // whole days are not in the hours
        {TimeSpan(0, 3, 5), "m\\:ss", "3:05"},
        {TimeSpan(2, 3, 0, 0), "d\\.hh", "2.03"},
        {TimeSpan(2, 3, 0, 0), "dd", "02"},
        {TimeSpan(0, 0, 0, 1, 234), "fff", "234"},
        {-span, "hh\\:mm", "01:02"},  // a custom pattern shows no sign
        {span, "'\xE6\xAE\x8B\xE3\x82\x8A'hh",
         "\xE6\xAE\x8B\xE3\x82\x8A"
         "01"},  // '残り'hh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Format::ToString(c.value, c.format), c.expected);
    }
    // Unlike in a date pattern, a bare colon is refused here and must be escaped or quoted. Three
    // h, an unknown letter and an open quote fail too.
    for (const char* bad : {"hh:mm", "hhh", "x", "'open"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Format::ToString(span, bad), FormatException);
    }
}

TEST(FormatTest, RoundHalfToEven) {
    EXPECT_EQ(Format::RoundHalfToEven(2.5), 2.0);
    EXPECT_EQ(Format::RoundHalfToEven(3.5), 4.0);
    EXPECT_EQ(Format::RoundHalfToEven(-2.5), -2.0);
    EXPECT_EQ(Format::RoundHalfToEven(2.6), 3.0);
    // 0.125 and 0.375 are exact in binary and so are true ties: the kept digit becomes the even 2
    // or 8. The "N2" format above turns the same 0.125 into 0.13.
    EXPECT_EQ(Format::RoundHalfToEven(0.125, 2), 0.12);
    EXPECT_EQ(Format::RoundHalfToEven(0.375, 2), 0.38);
    EXPECT_EQ(Format::RoundHalfToEven(2.5f), 2.0f);
    EXPECT_EQ(Format::RoundHalfToEven(3.5f), 4.0f);
    EXPECT_EQ(Format::RoundHalfToEven(1.5f), 2.0f);
    // Negative zero compares equal to zero, so only the sign bit can show that the sign was kept.
    EXPECT_TRUE(std::signbit(Format::RoundHalfToEven(-0.5f)));
    EXPECT_THROW(Format::RoundHalfToEven(1.0, 16), ArgumentOutOfRangeException);
}

TEST(FormatTest, CompositeFormatting) {
    const DateTime date(2019, 11, 1, 9, 5, 0);
    EXPECT_EQ(Format::Composite("{0:#,0}", 1234567), "1,234,567");
    EXPECT_EQ(Format::Composite("{0}/{1}", 3, 10), "3/10");
    EXPECT_EQ(Format::Composite("novel_screen_effect_{0:D3}", 7), "novel_screen_effect_007");
    EXPECT_EQ(Format::Composite("{0:0.##}{1}", 1.5, "%"), "1.5%");
    // The percent sign stands outside the braces and is plain text, so nothing is multiplied by
    // 100.
    EXPECT_EQ(Format::Composite("{0:0}%", 12.6), "13%");
    EXPECT_EQ(Format::Composite("{0:#}%", 0), "%");
    EXPECT_EQ(Format::Composite("{0:yyyy/MM/dd HH:mm}", date), "2019/11/01 09:05");
    EXPECT_EQ(Format::Composite("{0}", true), "True");
    EXPECT_EQ(Format::Composite("{0:x2}", 255), "ff");
    // The difference of two chars is an int, here 1. Placeholders may repeat and come in any
    // order.
    EXPECT_EQ(Format::Composite("{1}{0}{1}", std::string("a"), 'b' - 'a'), "1a1");
    EXPECT_EQ(Format::Composite("{{0}} {0}", 5), "{0} 5");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(Format::Composite("[{0,5}][{0,-5}]", 42), "[   42][42   ]");
    // The character is three bytes in UTF-8 but one UTF-16 unit, so two spaces are added; counting
    // bytes would add none.
    EXPECT_EQ(Format::Composite("{0,3}", "\xE3\x81\x82"), "  \xE3\x81\x82");  // alignment counts UTF-16 units
    EXPECT_EQ(Format::Composite("{0:hh\\:mm}", TimeSpan(1, 2, 0)), "01:02");
    // With one argument only index 0 exists, so "{1}" fails. The others lack a closing brace, an
    // opening brace, a numeric index or a width after the comma.
    for (const char* bad : {"{1}", "{0", "}", "{a}", "{0,}", "{0:D2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Format::Composite(bad, 1), FormatException);
    }
}

}  // namespace
}  // namespace Platform::Text
