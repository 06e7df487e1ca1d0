/*
 * Checks the exact bytes that Writer and KeyTable produce, in compact and in indented form. The
 * caller drives the writer token by token and writes the value separators itself, while KeyTable
 * carries the brace or comma in front of each key. Text looks at what has been written so far and
 * TakeText hands it over and leaves the writer empty. Reader is used to confirm that escaped
 * strings decode to what went in.
 */
#include "platform/json/Writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/json/KeyTable.h"
#include "platform/json/Reader.h"

namespace Platform::Json {
namespace {

// A fresh writer for each call, so the result holds this one string with its quotes and nothing
// else.
std::string Quoted(std::string_view text) {
    Writer writer;
    writer.WriteString(text);
    return writer.TakeText();
}

TEST(JsonWriter, EscapesStringsAndKeepsUtf8) {
    struct Case {
        std::string input;
        std::string expected;
    };
    // The explicit length 3 keeps the leading zero byte in the input. E3 81 is a sound sequence
    // cut short and gives one mark, while C0 can start no sequence, so C0 AF gives two. ED A0 80
    // (a surrogate) gives three and F4 90 80 80 (past U+10FFFF) gives four, one for each byte.
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"", R"("")"},
        {"a\"b\\c/d", R"("a\"b\\c/d")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"\x7f", "\"\x7f\""},
        {"日本語 \xF0\x9F\x8E\xAE", "\"日本語 \xF0\x9F\x8E\xAE\""},
        // Bytes that are not UTF-8 become U+FFFD, one per ill-formed sequence.
        {"a\xFFz", "\"a\xEF\xBF\xBDz\""},
        {"\xE3\x81", "\"\xEF\xBF\xBD\""},
        {"\xE3\x81x", "\"\xEF\xBF\xBDx\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Quoted(c.input), c.expected) << c.input;
    }
}

TEST(JsonWriter, EscapedStringsReadBackUnchanged) {
    // The length 10 counts the zero byte: 3 letters, the zero, then 6 letters. Without it the
    // string would end at "nul".
    const std::string texts[] = {"tab\there \"quoted\" back\\slash", std::string("nul\x00inside", 10),
                                 "\x01\x02\x1e line\nbreak", "マルチバイト✓"};
    Reader reader;
    for (const auto& text : texts) {
        Value value = reader.Parse(Quoted(text));
        EXPECT_EQ(value.ReadString(), text);
    }
}

TEST(JsonWriter, WritesNumbersAndLiteralsCompactly) {
    Writer writer;
    writer.WriteBeginArray();
    writer.WriteInt32(std::numeric_limits<std::int32_t>::min());
    writer.WriteValueSeparator();
    writer.WriteInt64(std::numeric_limits<std::int64_t>::max());
    writer.WriteValueSeparator();
    writer.WriteBool(true);
    writer.WriteValueSeparator();
    // An empty optional is written as null, an optional holding an empty string as "": the two
    // must stay distinct.
    writer.WriteString(std::optional<std::string>());
    writer.WriteValueSeparator();
    writer.WriteString(std::optional<std::string>(""));
    writer.WriteEndArray();
    EXPECT_EQ(writer.Text(), R"([-2147483648,9223372036854775807,true,null,""])");
}

// The writer keeps room beyond its text: the text read midway, taken, or grown past its room is
// exactly what was written, and a writer taken from starts afresh.
TEST(JsonWriter, TextStaysExactAcrossGrowthReadsAndTakes) {
    Writer writer;
    // Far less room than needed: the first number alone takes 20 characters, so the writer has to
    // grow almost at once.
    writer.Reserve(8);
    std::string expected = "[";
    writer.WriteBeginArray();
    for (int i = 0; i < 2000; ++i) {
        if (i > 0) {
            writer.WriteValueSeparator();
            expected += ',';
        }
        // The sum stays inside the int64 range, whose lower end is near -9.22e18, and keeps every
        // number at 20 or 19 digits and sign together.
        writer.WriteInt64(-9'000'000'000'000'000'000 + i);
        expected += std::to_string(-9'000'000'000'000'000'000 + i);
        // Looks at the text while the array is still open; the writes that follow must carry on as
        // if nobody had looked.
        if (i == 3) {
            EXPECT_EQ(writer.Text(), expected);
        }
    }
    // One piece of 100,000 characters makes the writer grow by much more than a single number
    // does.
    const std::string longText(100'000, 'x');
    writer.WriteValueSeparator();
    writer.WriteString(longText);
    writer.WriteEndArray();
    expected += ",\"" + longText + "\"]";
    EXPECT_EQ(writer.Text(), expected);
    EXPECT_EQ(writer.TakeText(), expected);
    // Only this null may come out: the taken text must leave nothing behind.
    writer.WriteNull();
    EXPECT_EQ(writer.TakeText(), "null");
}

TEST(JsonWriter, IndentedFormPutsEachMemberAndElementOnItsOwnLine) {
    // The calls are the same as for compact output; the argument 2 alone adds the line breaks, two
    // spaces for each level and the space after a colon. Empty arrays and objects stay closed up
    // as [] and {}.
    Writer writer(2);
    writer.WriteBeginObject();
    writer.WritePropertyName("name");
    writer.WriteString("x");
    writer.WriteValueSeparator();
    writer.WritePropertyName("list");
    writer.WriteBeginArray();
    writer.WriteInt32(1);
    writer.WriteValueSeparator();
    writer.WriteBeginObject();
    writer.WritePropertyName("a");
    writer.WriteNull();
    writer.WriteEndObject();
    writer.WriteEndArray();
    writer.WriteValueSeparator();
    writer.WritePropertyName("empty");
    writer.WriteBeginArray();
    writer.WriteEndArray();
    writer.WriteValueSeparator();
    writer.WritePropertyName("none");
    writer.WriteBeginObject();
    writer.WriteEndObject();
    writer.WriteEndObject();
    EXPECT_EQ(writer.Text(),
              "{\n"
              "  \"name\": \"x\",\n"
              "  \"list\": [\n"
              "    1,\n"
              "    {\n"
              "      \"a\": null\n"
              "    }\n"
              "  ],\n"
              "  \"empty\": [],\n"
              "  \"none\": {}\n"
              "}");
}

TEST(JsonKeyTable, PreEncodesKeys) {
    // The first key carries the opening brace and later ones a comma, so keys must be written in
    // order from index 0, and the caller adds neither braces nor separators.
    KeyTable keys({"force", "account_link_type", "token"});
    EXPECT_EQ(keys.EncodedKey(0), R"({"force":)");
    EXPECT_EQ(keys.EncodedKey(1), R"(,"account_link_type":)");
    EXPECT_EQ(keys.EncodedKey(2), R"(,"token":)");

    Writer compact;
    for (std::size_t i = 0; i < keys.Size(); ++i) {
        keys.WriteKey(compact, i);
        compact.WriteInt32(static_cast<std::int32_t>(i));
    }
    keys.WriteEnd(compact);
    EXPECT_EQ(compact.Text(), R"({"force":0,"account_link_type":1,"token":2})");

    // Short keys are copied at a fixed length and long ones whole: neither spills past its own bytes.
    const std::string longKey(40, 'k');
    // The long key stands between two short ones, so bytes spilled by either kind would show in
    // its neighbour or in the value after it.
    KeyTable mixed({"a", longKey, "b"});
    Writer both;
    for (std::size_t i = 0; i < mixed.Size(); ++i) {
        mixed.WriteKey(both, i);
        both.WriteBool(i == 1);
    }
    mixed.WriteEnd(both);
    EXPECT_EQ(both.Text(), R"({"a":false,")" + longKey + R"(":true,"b":false})");

    Writer indented(4);
    // The pre-encoded bytes hold no line break or space, so an indented writer needs another
    // layout from the same table. The third key is left out, and WriteEnd still closes the object.
    keys.WriteKey(indented, 0);
    indented.WriteInt32(0);
    keys.WriteKey(indented, 1);
    indented.WriteInt32(1);
    keys.WriteEnd(indented);
    EXPECT_EQ(indented.Text(), "{\n    \"force\": 0,\n    \"account_link_type\": 1\n}");
}

}  // namespace
}  // namespace Platform::Json
