#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/fakes/FakeClock.h"

namespace Platform {
namespace {

using PlatformTests::TimeZoneGuard;

constexpr const char* SERVER_FORMAT = "yyyy-MM-dd HH:mm:ss";

TEST(DateTimeParseTest, ExactServerFormatGivesAnUnspecifiedReading) {
    const DateTime value = DateTime::ParseExact("2019-10-31 15:20:05", SERVER_FORMAT);
    EXPECT_EQ(value, DateTime(2019, 10, 31, 15, 20, 5));
    EXPECT_EQ(value.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::ParseExact("9999-12-31 23:59:59", SERVER_FORMAT), DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::ParseExact("0001-01-01 00:00:00", SERVER_FORMAT), DateTime::MinValue());
}

TEST(DateTimeParseTest, ExactServerFormatRefusesEverythingElse) {
    const char* texts[] = {
        "",
        "2019-10-31",
        "2019-10-31 15:20",
        "2019-10-31T15:20:05",
        "2019/10/31 15:20:05",
        " 2019-10-31 15:20:05",
        "2019-10-31 15:20:05 ",
        "2019-10-31 15:20:05.1",
        "2019-1-31 15:20:05",
        "2019-10-31 5:20:05",
        "19-10-31 15:20:05",
        "2019-02-29 00:00:00",
        "2019-10-31 24:00:00",
        "2019-10-31 23:60:00",
        "2019-13-01 00:00:00",
        "2019-10-31 15:20:05Z",
        "\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x91\xEF\xBC\x99-10-31 15:20:05",  // full-width digits
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DateTime::ParseExact(text, SERVER_FORMAT), FormatException);
        EXPECT_EQ(DateTime::TryParseExact(text, SERVER_FORMAT), std::nullopt);
    }
}

TEST(DateTimeParseTest, ExactRefusesAYearTooLongForANumber) {
    EXPECT_THROW(DateTime::ParseExact("99999999999", "yyyyyyyyyyy"), FormatException);
    EXPECT_EQ(DateTime::TryParseExact("99999999999", "yyyyyyyyyyy"), std::nullopt);
}

TEST(DateTimeParseTest, ExactReadsOtherCustomPatterns) {
    FakeClock clock(DateTime(2019, 10, 31, 6, 0, 0, DateTimeKind::Utc));
    ScopedClockOverride installed(clock);
    TimeZoneGuard zone("UTC");
    struct Case {
        const char* text;
        const char* format;
        DateTime expected;
    };
    const Case cases[] = {
        {"2019/11/01 04:00", "yyyy/MM/dd HH:mm", DateTime(2019, 11, 1, 4, 0, 0)},
        {"191101_0905", "yyMMdd_HHmm", DateTime(2019, 11, 1, 9, 5, 0)},
        {"2019-10-31 15:20:05.123", "yyyy-MM-dd HH:mm:ss.fff", DateTime(2019, 10, 31, 15, 20, 5, 123)},
        {"11/1", "M/d", DateTime(2019, 11, 1)},
        {"2019年11月1日", "yyyy年M月d日", DateTime(2019, 11, 1)},
        {"Fri, 01 Nov 2019", "ddd, dd MMM yyyy", DateTime(2019, 11, 1)},
        {"04:00 PM", "hh:mm tt", DateTime(2019, 10, 31, 16, 0, 0)},  // a time alone is today
        {"12:30 AM", "hh:mm tt", DateTime(2019, 10, 31, 0, 30, 0)},
        {"T15", "'T'HH", DateTime(2019, 10, 31, 15, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTime::ParseExact(c.text, c.format), c.expected);
    }
    EXPECT_THROW(DateTime::ParseExact("2019", ""), FormatException);
}

TEST(DateTimeParseTest, GeneralFormsWithoutAZoneStayUnspecified) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    const Case cases[] = {
        {"2019-10-31 15:20:05", DateTime(2019, 10, 31, 15, 20, 5)},
        {"2019/10/31 15:20:05", DateTime(2019, 10, 31, 15, 20, 5)},
        {"2019-10-31T15:20:05", DateTime(2019, 10, 31, 15, 20, 5)},
        {"2019-10-31 15:20", DateTime(2019, 10, 31, 15, 20, 0)},
        {"2019-10-31 9:05:00", DateTime(2019, 10, 31, 9, 5, 0)},
        {"2019-1-5", DateTime(2019, 1, 5)},
        {"2019-10-31", DateTime(2019, 10, 31)},
        {"  2019-10-31 15:20:05  ", DateTime(2019, 10, 31, 15, 20, 5)},
        {"2019-10-31 15:20:05.1234567", DateTime(2019, 10, 31, 15, 20, 5).AddTicks(1'234'567)},
        {"2019-10-31 15:20:05.5", DateTime(2019, 10, 31, 15, 20, 5, 500)},
        {"2019-10-31T15:20:05.12345678", DateTime(2019, 10, 31, 15, 20, 5).AddTicks(1'234'568)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DateTime value = DateTime::Parse(c.text);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(value.Kind(), DateTimeKind::Unspecified);
    }
}

TEST(DateTimeParseTest, GeneralFormsWithAZoneAreConvertedToLocal) {
    TimeZoneGuard zone("Asia/Tokyo");
    const DateTime expected(2019, 10, 31, 15, 20, 0);
    for (const char* text : {"2019-10-31T06:20:00Z", "2019-10-31T06:20:00.000Z", "2019-10-31T15:20:00+09:00",
                             "2019-10-31T00:20:00-0600", "2019-10-31 07:20:00 +01", "2019-10-31 06:20:00 GMT",
                             "2019-10-31 06:20:00 UTC", "Thu, 31 Oct 2019 06:20:00 GMT"}) {
        SCOPED_TRACE(text);
        const DateTime value = DateTime::Parse(text);
        EXPECT_EQ(value, expected);
        EXPECT_EQ(value.Kind(), DateTimeKind::Local);
    }
}

TEST(DateTimeParseTest, GeneralParseRefusesNonsense) {
    for (const char* text : {"", "tomorrow", "2019-13-01", "2019-02-30", "2019-10-31x", "2019-10-31 25:00",
                             "2019-10-31 15:20:05 +25:00", "2019-10/31", "10/31/2019",
                             "2019-10-31 15:20:05 JST", "9999-12-31 23:59:59.99999999"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DateTime::Parse(text), FormatException);
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt);
    }
}

TEST(DateTimeParseTest, HttpDateIsGmtAnsweredInLocalTime) {
    FakeClock clock(DateTime(2019, 10, 31, 6, 0, 0, DateTimeKind::Utc));
    ScopedClockOverride installed(clock);
    const char* forms[] = {
        "Thu, 31 Oct 2019 06:20:00 GMT",     // IMF-fixdate
        "Thursday, 31-Oct-19 06:20:00 GMT",  // RFC 850
        "Thu Oct 31 06:20:00 2019",          // asctime
    };
    for (const char* text : forms) {
        SCOPED_TRACE(text);
        {
            TimeZoneGuard zone("Asia/Tokyo");
            const DateTime value = DateTime::ParseHttpDate(text);
            EXPECT_EQ(value, DateTime(2019, 10, 31, 15, 20, 0));
            EXPECT_EQ(value.Kind(), DateTimeKind::Local);
        }
        {
            TimeZoneGuard zone("UTC");
            const DateTime value = DateTime::ParseHttpDate(text);
            EXPECT_EQ(value, DateTime(2019, 10, 31, 6, 20, 0));
            EXPECT_EQ(value.Kind(), DateTimeKind::Local);
        }
    }
    TimeZoneGuard zone("UTC");
    EXPECT_EQ(DateTime::ParseHttpDate("Sun Nov  6 08:49:37 1994"), DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(DateTime::ParseHttpDate("sun, 06 nov 1994 08:49:37 gmt"), DateTime(1994, 11, 6, 8, 49, 37));
}

TEST(DateTimeParseTest, Rfc850TwoDigitYearsAreNeverMoreThanFiftyYearsAhead) {
    TimeZoneGuard zone("UTC");
    FakeClock clock(DateTime(2019, 10, 31, 6, 0, 0, DateTimeKind::Utc));
    ScopedClockOverride installed(clock);
    // Compared as instants: up to the very second fifty years from now, and no further.
    EXPECT_EQ(DateTime::ParseHttpDate("Thursday, 31-Oct-69 05:59:59 GMT").Year(), 2069);
    EXPECT_EQ(DateTime::ParseHttpDate("Thursday, 31-Oct-69 06:00:00 GMT").Year(), 2069);
    EXPECT_EQ(DateTime::ParseHttpDate("Friday, 31-Oct-69 06:00:01 GMT"), DateTime(1969, 10, 31, 6, 0, 1));
    EXPECT_EQ(DateTime::ParseHttpDate("Saturday, 31-Oct-70 06:20:00 GMT").Year(), 1970);
    EXPECT_EQ(DateTime::ParseHttpDate("Wednesday, 01-Jan-20 00:00:00 GMT").Year(), 2020);
}

TEST(DateTimeParseTest, HttpDateRefusesOtherTexts) {
    const char* texts[] = {
        "",
        "2019-10-31 06:20:00",
        "Fri, 31 Oct 2019 06:20:00 GMT",  // the day name contradicts the date
        "Thu, 31 Oct 2019 06:20:00 PST",
        "Thu, 31 Oct 2019 06:20:00",
        "Thu, 32 Oct 2019 06:20:00 GMT",
        "Thu, 31 Okt 2019 06:20:00 GMT",
        "Thu, 31 Oct 2019 06:20 GMT",
        "Thu, 31 Oct 2019 06:20:00 GMT trailing",
        "Thu 31 Oct 2019 06:20:00 GMT",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DateTime::ParseHttpDate(text), FormatException);
        EXPECT_EQ(DateTime::TryParseHttpDate(text), std::nullopt);
    }
}

}  // namespace
}  // namespace Platform
