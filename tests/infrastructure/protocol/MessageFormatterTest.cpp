#include "infrastructure/protocol/Resolvers/MessageFormatter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/json/ParseException.h"

namespace VRDA::Infrastructure::Networking {
namespace {

using Platform::DateTime;
using Platform::Json::Field;

// A record with a member of every kind a message can hold.
struct Inner {
    std::int32_t A = 0;
    std::optional<std::string> B;

    bool operator==(const Inner&) const = default;
    static constexpr auto JsonFields() { return std::tuple{Field{"a", &Inner::A}, Field{"b", &Inner::B}}; }
};

struct Sample {
    std::int32_t Number = 0;
    std::int64_t Big = 0;
    bool Flag = false;
    std::optional<std::string> Text;
    DateTime At;
    std::optional<DateTime> Until;
    std::optional<std::int32_t> Maybe;
    std::optional<std::int64_t> MaybeBig;
    Inner Nested;
    std::optional<Inner> Extra;
    std::optional<std::vector<Inner>> Items;
    std::optional<std::vector<std::int32_t>> Ids;
    std::optional<std::vector<std::int64_t>> Uids;

    bool operator==(const Sample&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Field{"number", &Sample::Number}, Field{"big", &Sample::Big},
                          Field{"flag", &Sample::Flag},     Field{"text", &Sample::Text},
                          Field{"at", &Sample::At},         Field{"until", &Sample::Until},
                          Field{"maybe", &Sample::Maybe},   Field{"maybe_big", &Sample::MaybeBig},
                          Field{"nested", &Sample::Nested}, Field{"extra", &Sample::Extra},
                          Field{"items", &Sample::Items},   Field{"ids", &Sample::Ids},
                          Field{"uids", &Sample::Uids}};
    }
};

Sample Full() {
    Sample s;
    s.Number = -7;
    s.Big = 9'000'000'000LL;
    s.Flag = true;
    s.Text = "t\"e\\x\nt";
    s.At = DateTime(2019, 10, 31, 4, 0, 0);
    s.Until = DateTime(2020, 2, 29, 23, 59, 59);
    s.Maybe = 5;
    s.MaybeBig = -1;
    s.Nested = {1, "one"};
    s.Extra = Inner{2, std::nullopt};
    s.Items = std::vector<Inner>{{3, "x"}, {4, ""}};
    s.Ids = std::vector<std::int32_t>{1, -2};
    s.Uids = std::vector<std::int64_t>{};
    return s;
}

constexpr const char* FULL_JSON =
    R"({"number":-7,"big":9000000000,"flag":true,"text":"t\"e\\x\nt","at":"2019-10-31 04:00:00",)"
    R"("until":"2020-02-29 23:59:59","maybe":5,"maybe_big":-1,"nested":{"a":1,"b":"one"},)"
    R"("extra":{"a":2,"b":null},"items":[{"a":3,"b":"x"},{"a":4,"b":""}],"ids":[1,-2],"uids":[]})";

TEST(MessageFormatter, WritesEveryMemberInDeclarationOrderCompactly) {
    EXPECT_EQ(JsonSerializer::Serialize(Full()), FULL_JSON);
    EXPECT_EQ(JsonSerializer::Serialize(Sample{}),
              R"({"number":0,"big":0,"flag":false,"text":null,"at":"0001-01-01 00:00:00","until":null,)"
              R"("maybe":null,"maybe_big":null,"nested":{"a":0,"b":null},"extra":null,"items":null,)"
              R"("ids":null,"uids":null})");
}

TEST(MessageFormatter, ReadsMembersInAnyOrderAndSkipsWhatItDoesNotKnow) {
    struct Case {
        const char* name;
        std::string json;
        std::function<void(Sample&)> expect;  // applied to a fresh record
    };
    auto full = [](Sample& s) { s = Full(); };
    const Case cases[] = {
        {"empty object", "{}", [](Sample&) {}},
        {"declaration order", FULL_JSON, full},
        {"reversed order",
         R"({"uids":[],"ids":[1,-2],"items":[{"b":"x","a":3},{"a":4,"b":""}],"extra":{"b":null,"a":2},)"
         R"("nested":{"b":"one","a":1},"maybe_big":-1,"maybe":5,"until":"2020-02-29 23:59:59",)"
         R"("at":"2019-10-31 04:00:00","text":"t\"e\\x\nt","flag":true,"big":9000000000,"number":-7})",
         full},
        {"unknown keys with nested values",
         R"({"x":{"number":1,"deep":[{"a":[1,2,{"b":null}]}]},"number":3,"y":[[],{}],"z":"}","w":null})",
         [](Sample& s) { s.Number = 3; }},
        {"last duplicate wins",
         R"({"number":1,"text":"a","number":2,"text":null,"until":"2020-02-29 23:59:59","until":null,)"
         R"("at":"2019-10-31 04:00:00","at":"2020-02-29 23:59:59"})",
         [](Sample& s) {
             s.Number = 2;
             s.At = DateTime(2020, 2, 29, 23, 59, 59);
         }},
        {"other letter case is unknown", R"({"Number":1,"NUMBER":2,"number":3})",
         [](Sample& s) { s.Number = 3; }},
        {"escaped key is unknown", R"({"\u006eumber":1,"text":"kept"})", [](Sample& s) { s.Text = "kept"; }},
        {"null optionals, texts and lists",
         R"({"text":null,"until":null,"maybe":null,"maybe_big":null,"extra":null,"items":null,"ids":null})",
         [](Sample&) {}},
        {"empty lists are not absent lists", R"({"items":[],"ids":[]})",
         [](Sample& s) {
             s.Items = std::vector<Inner>{};
             s.Ids = std::vector<std::int32_t>{};
         }},
        {"int32 limits and a wide int64",
         R"({"number":2147483647,"big":-9223372036854775808,"maybe":-2147483648})",
         [](Sample& s) {
             s.Number = 2147483647;
             s.Big = INT64_MIN;
             s.Maybe = INT32_MIN;
         }},
        {"white space between tokens", " {\n \"number\" : 4 ,\t\"flag\" : true } ",
         [](Sample& s) {
             s.Number = 4;
             s.Flag = true;
         }},
    };
    for (const auto& c : cases) {
        Sample expected;
        c.expect(expected);
        EXPECT_EQ(JsonSerializer::Deserialize<Sample>(c.json), expected) << c.name;
    }
}

TEST(MessageFormatter, ReadFailuresThrowTheirKinds) {
    enum class Fails { NullRecord, Overflow, Format, Parse };
    struct Case {
        const char* json;
        Fails kind;
    };
    const Case cases[] = {
        {"null", Fails::NullRecord},
        {" null ", Fails::NullRecord},
        {R"({"nested":null})", Fails::NullRecord},
        {R"({"items":[{"a":1},null]})", Fails::NullRecord},
        {R"({"number":2147483648})", Fails::Overflow},
        {R"({"number":-2147483649})", Fails::Overflow},
        {R"({"maybe":2147483648})", Fails::Overflow},
        {R"({"ids":[1,2147483648]})", Fails::Overflow},
        {R"({"big":9223372036854775808})", Fails::Overflow},
        {R"({"at":"2019-10-31T04:00:00"})", Fails::Format},
        {R"({"at":"2019-10-31 04:00"})", Fails::Format},
        {R"({"at":"2019-10-31 04:00:00.5"})", Fails::Format},
        {R"({"at":"2019-02-29 00:00:00"})", Fails::Format},
        {R"({"at":"2019-13-01 00:00:00"})", Fails::Format},
        {R"({"at":"2019-10-31 24:00:00"})", Fails::Format},
        {R"({"at":"0000-01-01 00:00:00"})", Fails::Format},
        {R"({"at":"２０１９-10-31 04:00:00"})", Fails::Format},
        {R"({"at":null})", Fails::Format},
        {R"({"at":20191031})", Fails::Format},
        {R"({"until":"2019/10/31 04:00:00"})", Fails::Format},
        {"", Fails::Parse},
        {"[]", Fails::Parse},
        {"1", Fails::Parse},
        {R"("text")", Fails::Parse},
        {R"({"number":"1"})", Fails::Parse},
        {R"({"number":1.0})", Fails::Parse},
        {R"({"number":null})", Fails::Parse},
        {R"({"flag":1})", Fails::Parse},
        {R"({"text":1})", Fails::Parse},
        {R"({"text":false})", Fails::Parse},
        {R"({"nested":[]})", Fails::Parse},
        {R"({"items":{}})", Fails::Parse},
        {R"({"number":1 "big":2})", Fails::Parse},
        {R"({"number" 1})", Fails::Parse},
        {R"({"number":1)", Fails::Parse},
        {R"({"items":[{"a":1})", Fails::Parse},
    };
    for (const auto& c : cases) {
        try {
            JsonSerializer::Deserialize<Sample>(c.json);
            ADD_FAILURE() << "no failure for " << c.json;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_EQ(c.kind, Fails::NullRecord) << c.json;
            EXPECT_STREQ(e.what(), "typecode is null, struct not supported");
        } catch (const Platform::OverflowException&) {
            EXPECT_EQ(c.kind, Fails::Overflow) << c.json;
        } catch (const Platform::FormatException& e) {
            // Malformed JSON is a ParseException, itself a kind of FormatException.
            bool parse = dynamic_cast<const Platform::Json::ParseException*>(&e) != nullptr;
            EXPECT_TRUE(c.kind == Fails::Format || (c.kind == Fails::Parse && parse)) << c.json;
        }
    }
}

TEST(MessageFormatter, DateTimesKeepTheSecondAndDropTheFraction) {
    Sample s;
    s.At = DateTime(1, 1, 1, 0, 0, 0).AddTicks(1);
    s.Until = DateTime(9999, 12, 31, 23, 59, 59, 999);
    std::string json = JsonSerializer::Serialize(s);
    EXPECT_THAT(json, testing::HasSubstr(R"("at":"0001-01-01 00:00:00","until":"9999-12-31 23:59:59")"));
    Sample back = JsonSerializer::Deserialize<Sample>(json);
    EXPECT_EQ(back.At, DateTime(1, 1, 1));
    EXPECT_EQ(back.Until, DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(back.At.Kind(), Platform::DateTimeKind::Unspecified);
}

// The writer splits the ticks into a calendar date by a method of its own: it must agree with the
// date-time's own calendar on every kind of year and month end, compact and indented alike.
TEST(MessageFormatter, DateTimesAreWrittenInTheCalendarOfTheirTicks) {
    const auto& resolver = ResolverRegister::DefaultResolver();
    const auto* formatter = resolver.GetFormatter<DateTime>();
    std::vector<DateTime> dates;
    for (const int year : {1, 2, 3, 4, 5, 99, 100, 101, 399, 400, 401, 1600, 1900, 2000, 2020, 2100, 9999}) {
        const DateTime first(year, 1, 1);
        for (int day = 0; day < (DateTime::IsLeapYear(year) ? 366 : 365); ++day) {
            dates.push_back(first.AddDays(day).AddSeconds(day * 233 % 86'400));
        }
    }
    for (std::int64_t ticks = 0; ticks <= DateTime::MaxValue().Ticks();
         ticks += 97 * Platform::TimeSpan::TicksPerDay + 12'345'678) {
        dates.push_back(DateTime(ticks));
    }
    dates.push_back(DateTime::MaxValue());
    for (const DateTime& at : dates) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "\"%04d-%02d-%02d %02d:%02d:%02d\"", at.Year(), at.Month(),
                      at.Day(), at.Hour(), at.Minute(), at.Second());
        for (const int indent : {0, 2}) {
            Platform::Json::Writer writer(indent);
            formatter->Serialize(writer, at, resolver);
            ASSERT_EQ(writer.Text(), expected) << at.Ticks();
        }
    }
}

TEST(MessageFormatter, IndentedWritingReadsBackTheSameRecord) {
    const auto& resolver = ResolverRegister::DefaultResolver();
    Platform::Json::Writer writer(2);
    resolver.GetFormatter<Sample>()->Serialize(writer, Full(), resolver);
    EXPECT_THAT(writer.Text(), testing::StartsWith("{\n  \"number\": -7,\n  \"big\": 9000000000,"));
    EXPECT_EQ(JsonSerializer::Deserialize<Sample>(writer.Text()), Full());
}

TEST(MessageFormatter, TextsThatAreNotUtf8AreWrittenAsReplacementCharacters) {
    Inner inner{1, std::string("a\xFF", 2)};
    std::string json = JsonSerializer::Serialize(inner);
    EXPECT_EQ(json, "{\"a\":1,\"b\":\"a\xEF\xBF\xBD\"}");
    EXPECT_EQ(JsonSerializer::Deserialize<Inner>(json).B, "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking
