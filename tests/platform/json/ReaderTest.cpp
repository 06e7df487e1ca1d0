/*
 * Exercises a JSON reader that is pulled along by its caller: which texts it accepts, what it
 * returns and which exception it throws. Parse yields a Value, ReadObject and ReadArray turn one
 * into a cursor, and Next steps through the members or elements, skipping values the caller left
 * unread. Malformed text may come to light only while reading, so the refusal tests put both Parse
 * and the reads inside the expectation. Small helpers walk whole documents to the end, since
 * stopping early would leave later damage unseen.
 */
#include "platform/json/Reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/json/ParseException.h"

namespace Platform::Json {
namespace {

// The member names of an object in document order, reading the values of the names in `read` as
// integers and leaving every other value to be skipped.
std::vector<std::string> Names(Value value, const std::vector<std::string>& read,
                               std::vector<long>* numbers) {
    std::vector<std::string> names;
    ObjectReader object = value.ReadObject();
    std::string_view name;
    Value member;
    while (object.Next(name, member)) {
        // The name is only a view that the next round overwrites, so its text is copied.
        names.emplace_back(name);
        if (std::find(read.begin(), read.end(), name) != read.end()) {
            numbers->push_back(static_cast<long>(member.ReadInt64()));
        }
    }
    return names;
}

TEST(JsonReader, WalksMembersInOrderAndSkipsUnreadValuesWhole) {
    Reader reader;
    std::vector<long> numbers;
    auto names =
        Names(reader.Parse(R"({"a":1,"deep":{"x":[1,{"a":9},[[]]],"s":"}]"},"list":[{"a":8}],"a":2})"), {"a"},
              &numbers);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "deep", "list", "a"}));
    // The skipped values hold traps: inner members named "a" with 9 and 8, and a string containing
    // closing brackets. None may surface or end the skipping early, while the repeated outer "a"
    // is reported both times.
    EXPECT_EQ(numbers, (std::vector<long>{1, 2}));
}

TEST(JsonReader, NamesAreRawBytes) {
    Reader reader;
    std::vector<long> numbers;
    auto names = Names(reader.Parse(R"({"\u0061":1,"q\"uote":2,"back\\":3,"日本":4})"), {}, &numbers);
    EXPECT_EQ(names, (std::vector<std::string>{R"(\u0061)", R"(q\"uote)", R"(back\\)", "日本"}));
}

TEST(JsonReader, ReadsScalarsAndArrays) {
    Reader reader;
    Value root = reader.Parse(R"([null, "t\u00e9\n", true, false, -42, 9223372036854775807, []])");
    ArrayReader array = root.ReadArray();
    Value item;
    ASSERT_TRUE(array.Next(item));
    EXPECT_FALSE(item.ReadNullableString().has_value());
    ASSERT_TRUE(array.Next(item));
    // A refused TryReadNull must leave the value unread, because the next line still reads the
    // string from it.
    EXPECT_FALSE(item.TryReadNull());
    EXPECT_EQ(item.ReadNullableString(), std::optional<std::string>("t\xC3\xA9\n"));
    ASSERT_TRUE(array.Next(item));
    EXPECT_TRUE(item.ReadBool());
    ASSERT_TRUE(array.Next(item));
    EXPECT_FALSE(item.ReadBool());
    ASSERT_TRUE(array.Next(item));
    EXPECT_EQ(item.ReadInt32(), -42);
    ASSERT_TRUE(array.Next(item));
    EXPECT_EQ(item.ReadInt64(), 9223372036854775807LL);
    ASSERT_TRUE(array.Next(item));
    ArrayReader empty = item.ReadArray();
    Value none;
    // The empty inner array is walked to its end before the outer cursor moves on.
    EXPECT_FALSE(empty.Next(none));
    EXPECT_FALSE(array.Next(item));
}

TEST(JsonReader, OneReaderParsesManyTexts) {
    Reader reader;
    EXPECT_EQ(reader.Parse("1").ReadInt32(), 1);
    std::string big = "[";
    // The text grows to about 34,000 characters between two tiny ones, so the reader has to cope
    // with both growth and reuse.
    for (int i = 0; i < 5000; ++i) {
        big += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
    }
    big += "]";
    ArrayReader array = reader.Parse(big).ReadArray();
    Value item;
    int count = 0;
    while (array.Next(item)) {
        EXPECT_EQ(item.ReadString(), std::to_string(count));
        ++count;
    }
    EXPECT_EQ(count, 5000);
    EXPECT_EQ(reader.Parse(R"("again")").ReadString(), "again");
}

TEST(JsonReader, RefusesMalformedTextAndWrongKinds) {
    // Each text is paired with a read, because the same text can be right for one kind of read and
    // wrong for another.
    struct Case {
        const char* text;
        std::function<void(Value&)> read;
    };
    // Members are left unread here, so these cases test the object's structure and the skipping of
    // values.
    auto readObject = [](Value& v) {
        ObjectReader object = v.ReadObject();
        std::string_view name;
        Value member;
        while (object.Next(name, member)) {
        }
    };
    auto readArray = [](Value& v) {
        ArrayReader array = v.ReadArray();
        Value item;
        while (array.Next(item)) {
            item.ReadInt64();
        }
    };
    // The list runs from empty input and broken structure to wrong kinds, non-integers, cut-off
    // literals and invalid UTF-8. 1.5 and 1e3 are proper JSON numbers but are refused as integers,
    // whereas 01 and a lone minus are not JSON at all.
    const Case parseErrors[] = {
        {"", readObject},
        {"   ", readObject},
        {R"({"a":1 "b":2})", readObject},
        {R"({"a" 1})", readObject},
        {R"({"a":1,})", readObject},
        {R"({"a":1)", readObject},
        {R"({"a":"open)", readObject},
        {"[1,2", readArray},
        {"[1 2]", readArray},
        {"[1,]", readArray},
        {"null", readObject},
        {"[]", readObject},
        {"{}", readArray},
        {R"("1")", [](Value& v) { v.ReadInt32(); }},
        {"1.5", [](Value& v) { v.ReadInt64(); }},
        {"1e3", [](Value& v) { v.ReadInt64(); }},
        {"01", [](Value& v) { v.ReadInt64(); }},
        {"-", [](Value& v) { v.ReadInt64(); }},
        {"null", [](Value& v) { v.ReadInt64(); }},
        {"1", [](Value& v) { v.ReadString(); }},
        {"null", [](Value& v) { v.ReadString(); }},
        {"0", [](Value& v) { v.ReadBool(); }},
        {"nul", [](Value& v) { v.TryReadNull(); }},
        {"\"\xFF\"", [](Value& v) { v.ReadString(); }},
    };
    for (const auto& c : parseErrors) {
        // A new reader for each case keeps one refused text from influencing the next.
        Reader reader;
        EXPECT_THROW(
            {
                Value value = reader.Parse(c.text);
                c.read(value);
            },
            ParseException)
            << c.text;
    }

    // The first two lie one past either end of the 64-bit range. The text is well formed, so the
    // error is an overflow and not a parse error.
    const char* overflows64[] = {"9223372036854775808", "-9223372036854775809",
                                 "123456789012345678901234567890"};
    for (const char* text : overflows64) {
        Reader reader;
        EXPECT_THROW(reader.Parse(text).ReadInt64(), OverflowException) << text;
    }
    // The last number fits 64 bits, so it must be caught when narrowing to 32.
    const char* overflows32[] = {"2147483648", "-2147483649", "9223372036854775807"};
    for (const char* text : overflows32) {
        Reader reader;
        EXPECT_THROW(reader.Parse(text).ReadInt32(), OverflowException) << text;
    }
    Reader reader;
    EXPECT_EQ(reader.Parse("2147483647").ReadInt32(), 2147483647);
    // The minimum is written as a subtraction because 2147483648 does not fit an int, so negating
    // that literal would involve a wider type.
    EXPECT_EQ(reader.Parse("-2147483648").ReadInt32(), -2147483647 - 1);
}

// Reads the member "e" of an object as an integer and leaves every other member to be skipped.
std::int64_t ReadE(Value value) {
    // A result of -1 means no "e" was found; if there are several, the last one wins.
    std::int64_t e = -1;
    ObjectReader object = value.ReadObject();
    std::string_view name;
    Value member;
    // The loop goes on after "e" is found, so that damage behind it is reached too.
    while (object.Next(name, member)) {
        if (name == "e") {
            e = member.ReadInt64();
        }
    }
    return e;
}

// Reads every value of a text of nested arrays of integers.
void ReadAll(Value value) {
    try {
        // Each value is first tried as an array; one that is not falls through to the integer read
        // below. The recursion goes one call deeper per level of nesting.
        ArrayReader array = value.ReadArray();
        Value item;
        while (array.Next(item)) {
            ReadAll(item);
        }
    } catch (const ParseException& error) {
        // The decision rests on the wording of the message: only an error mentioning "array" leads
        // to the integer read. Rewording the reader's errors can break this helper, and the depth
        // error must not contain that word.
        if (std::string(error.what()).find("array") == std::string::npos) {
            throw;
        }
        value.ReadInt64();
    }
}

TEST(JsonReader, RefusesTrailingTextAndDamagedSkippedValues) {
    // In each text "e" itself is readable. The damage is either after the closing brace or in the
    // skipped member, placed before or after "e", so returning 7 without checking the rest would
    // fail.
    const char* damaged[] = {
        R"({"e":7}#{})",           R"({"e":7}})",          R"({"e":7} {})",        R"({"e":7} 1)",
        R"({"x":tru,"e":7})",      R"({"x":nul,"e":7})",   R"({"x":falsy,"e":7})", R"({"x":-,"e":7})",
        R"({"x":01,"e":7})",       R"({"x":1.,"e":7})",    R"({"x":1e,"e":7})",    R"({"x":"a\q","e":7})",
        R"({"x":"\u12G4","e":7})", R"({"x":[1,],"e":7})",  R"({"x":{"a"},"e":7})", R"({"x":{"a":1,},"e":7})",
        R"({"x":[tru],"e":7})",    R"({"e":7,"x":[1 2]})", R"({"e":7,"x":@})",
    };
    for (const char* text : damaged) {
        Reader reader;
        EXPECT_THROW(ReadE(reader.Parse(text)), ParseException) << text;
    }
    for (const char* text : {"[1]]", "[1] [2]", "1 2", "[1],"}) {
        Reader reader;
        EXPECT_THROW(ReadAll(reader.Parse(text)), ParseException) << text;
    }
    Reader reader;
    // For a scalar at the top level, the read of the value itself has to notice the trailing text.
    EXPECT_THROW(reader.Parse(R"("a" "b")").ReadString(), ParseException);
    EXPECT_THROW(reader.Parse("7 8").ReadInt64(), ParseException);

    // This reader has just refused two texts and must still accept sound ones.
    EXPECT_EQ(ReadE(reader.Parse(" {\"e\":7} \r\n\t")), 7) << "white space may follow";
    EXPECT_EQ(reader.Parse("7 \n").ReadInt64(), 7);
    EXPECT_EQ(
        ReadE(reader.Parse(
            R"({"x":{"a":[1,-0.5,2.5E-3,0,"s\u00e9\n\"\\/",true,false,null,{},[]]},"y":"","e":7,"z":[[{}]]})")),
        7)
        << "well-formed skipped values pass";
}

TEST(JsonReader, BoundsNestingWhetherReadOrSkipped) {
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    Reader reader;
    EXPECT_NO_THROW(ReadAll(reader.Parse(nested(Reader::MaxDepth))));
    // The object takes one level itself, so one array fewer reaches exactly the limit.
    EXPECT_NO_THROW(ReadE(reader.Parse(R"({"x":)" + nested(Reader::MaxDepth - 1) + R"(,"e":7})")));
    for (std::size_t depth : {Reader::MaxDepth + 1, std::size_t{1025}, std::size_t{100'000}}) {
        SCOPED_TRACE(depth);
        // The exception is caught by hand because its message is checked as well, so that failing
        // for another reason does not pass.
        try {
            ReadAll(reader.Parse(nested(depth)));
            ADD_FAILURE() << "read";
        } catch (const ParseException& error) {
            // The limit is spelled out here, so a change of MaxDepth needs a change of this text.
            EXPECT_NE(std::string(error.what()).find("nested deeper than 512"), std::string::npos)
                << error.what();
        }
        // The deep value is skipped once before "e" and once after it, as skipping must obey the
        // same limit as reading.
        EXPECT_THROW(ReadE(reader.Parse(R"({"x":)" + nested(depth) + R"(,"e":7})")), ParseException);
        EXPECT_THROW(ReadE(reader.Parse(R"({"e":7,"x":)" + nested(depth) + "}")), ParseException);
    }
    EXPECT_EQ(ReadE(reader.Parse(R"({"e":7})")), 7) << "the reader goes on after a refused text";
}

}  // namespace
}  // namespace Platform::Json
