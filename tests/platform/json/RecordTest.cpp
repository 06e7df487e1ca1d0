/*
 * Checks how a RecordTable makes Value::ReadRecord fill a C++ struct straight from a JSON object.
 * Each table entry ties a key to a member kind and a byte offset, and some entries add a function
 * that stores the text or reads the value. Read parses a text and lets RowTable write into a Row
 * that Seeded has filled with marker values, so the tests see both what was stored and what was
 * left alone. Failures are compared with those of the plain Value reads, and a table that refers
 * to itself drives the nesting bound.
 */
#include "platform/json/Record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

#include "platform/core/Exceptions.h"
#include "platform/json/ParseException.h"
#include "platform/json/Reader.h"

namespace Platform::Json {
namespace {

// Takes the distance in bytes between a static probe object and the chosen member of it. It holds
// for every R, since all objects of a type share one layout: OffsetOf(&Point::Y) gives 4, as X
// fills the first four bytes. R must be constructible from empty braces.
template <class R, class M>
std::size_t OffsetOf(M R::*member) {
    static const R probe{};
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                    reinterpret_cast<const char*>(&probe));
}

struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const Point&) const = default;
};

// The table is built on the first call and kept, so ReadPoint can ask for it at every nested value
// without building it again.
const RecordTable& PointTable() {
    static const RecordTable table(
        {{"x", MemberKind::Int32, OffsetOf(&Point::X)}, {"y", MemberKind::Int32, OffsetOf(&Point::Y)}});
    return table;
}

// A record nested in a record: read where it lies through its own table, null refused.
void ReadPoint(void* member, Value& value, const void*) {
    // ReadRecord returns false for a JSON null. Without this throw a null would pass silently and
    // leave the point as it was.
    if (!value.ReadRecord(PointTable(), member, nullptr)) {
        throw InvalidOperationException("null point");
    }
}

// A null pointer stands for a JSON null, so the marker text keeps null apart from an empty string.
// The text is copied because the member must own its characters.
void ReadWord(void* member, const std::string_view* text) {
    *static_cast<std::string*>(member) = text != nullptr ? std::string(*text) : "(null)";
}

// A member whose reader reads nothing: what it leaves is skipped like an unknown member's value.
void ReadNothing(void*, Value&, const void*) {}

// 80 characters; the near-miss case below sends the same letter 79 and 81 times, so a match on a
// prefix alone would show.
const std::string LONG_KEY(80, 'k');

// Seeded and the full case fill this struct by position, so a new or moved member must be changed
// there too, and needs its entry in RowTable.
struct Row {
    std::int32_t Small = 0;
    std::int64_t Big = 0;
    bool Flag = false;
    std::optional<std::int32_t> MaybeSmall;
    std::optional<std::int64_t> MaybeBig;
    std::optional<std::string> Text;
    std::string Word;
    Point At;
    std::int32_t Odd = 0;   // under a key with escapes in it
    std::int32_t Long = 0;  // under a key too long to compare where it stands
    std::int32_t Ignored = 0;
    bool operator==(const Row&) const = default;
};

const RecordTable& RowTable() {
    static const RecordTable table({
        {"small", MemberKind::Int32, OffsetOf(&Row::Small)},
        {"big", MemberKind::Int64, OffsetOf(&Row::Big)},
        {"flag", MemberKind::Bool, OffsetOf(&Row::Flag)},
        {"maybe_small", MemberKind::NullableInt32, OffsetOf(&Row::MaybeSmall)},
        {"maybe_big", MemberKind::NullableInt64, OffsetOf(&Row::MaybeBig)},
        {"text", MemberKind::NullableString, OffsetOf(&Row::Text)},
        {"word", MemberKind::Text, OffsetOf(&Row::Word), &ReadWord},
        {"at", MemberKind::Other, OffsetOf(&Row::At), nullptr, &ReadPoint},
        {R"(q\"k\\)", MemberKind::Int32, OffsetOf(&Row::Odd)},
        {LONG_KEY, MemberKind::Int32, OffsetOf(&Row::Long)},
        {"ignored", MemberKind::Other, OffsetOf(&Row::Ignored), nullptr, &ReadNothing},
    });
    return table;
}

// Every member set apart from the defaults, so that a member left alone shows.
Row Seeded() {
    // The optionals are seeded with values, not left empty, so that a null that resets them can be
    // told from a key that never came. Flag starts true for the same reason: the texts send false.
    return {-1, -1, true, -1, -1, "seed", "seed", {-1, -1}, -1, -1, -1};
}

// The caller passes the reader in, so one reader can be put through many texts in a row. A
// top-level null becomes an exception, since there would be no row to return.
Row Read(Reader& reader, const std::string& json) {
    Row row = Seeded();
    Value value = reader.Parse(json);
    if (!value.ReadRecord(RowTable(), &row, nullptr)) {
        throw InvalidOperationException("null row");
    }
    return row;
}

TEST(JsonRecord, StoresMembersByKeyInAnyOrderAndLeavesTheRestAlone) {
    struct Case {
        const char* name;
        std::string json;
        std::function<void(Row&)> expect;  // applied to the seeded record
    };
    auto full = [](Row& r) { r = {7, -9'000'000'000LL, false, 3, 4, "t\xC3\xA9\n", "w", {1, 2}, 5, 6, -1}; };
    const std::string fullInOrder =
        R"({"small":7,"big":-9000000000,"flag":false,"maybe_small":3,"maybe_big":4,"text":"t\u00e9\n",)"
        R"("word":"w","at":{"x":1,"y":2},"q\"k\\":5,")" +
        LONG_KEY + R"(":6})";
    const Case cases[] = {
        {"declaration order", fullInOrder, full},
        {"reversed order",
         R"({")" + LONG_KEY +
             R"(":6,"q\"k\\":5,"at":{"y":2,"x":1},"word":"w","text":"t\u00e9\n","maybe_big":4,"maybe_small":3,)"
             R"("flag":false,"big":-9000000000,"small":7})",
         full},
        {"empty object", "{}", [](Row&) {}},
        {"absent keys", R"({"big":2})", [](Row& r) { r.Big = 2; }},
        {"unknown keys and near misses",
         R"({"small":5,"smal":1,"small_":2,"Small":3,"x":{"small":4,"a":[1,{"b":null}]},"y":"\"small\":6",)"
         R"("q\"k\\\\":8,"q\"k":9,")" +
             std::string(79, 'k') + R"(":1,")" + std::string(81, 'k') + R"(":1})",
         [](Row& r) { r.Small = 5; }},
        {"escaped key is unknown", R"({"\u0073mall":1,"fl\u0061g":false})", [](Row&) {}},
        {"last duplicate wins",
         R"({"small":1,"text":"a","small":2,"text":null,"maybe_small":3,"maybe_small":null,"word":"w",)"
         R"("word":null,"maybe_big":null,"maybe_big":8})",
         [](Row& r) {
             // The second value replaces the first even when it is null: text goes from "a" to
             // empty, word from "w" to "(null)", and maybe_big from null to 8.
             r.Small = 2;
             r.Text.reset();
             r.MaybeSmall.reset();
             r.Word = "(null)";
             r.MaybeBig = 8;
         }},
        {"nested record keeps what it is not sent", R"({"at":{"y":2,"z":[{}]}})", [](Row& r) { r.At.Y = 2; }},
        {"limits",
         R"({"small":-2147483648,"big":9223372036854775807,"maybe_small":2147483647,)"
         R"("maybe_big":-9223372036854775808})",
         [](Row& r) {
             // These are the last values that fit; the next test sends 2147483648 and
             // 9223372036854775808, one past them, and expects a failure.
             r.Small = INT32_MIN;
             r.Big = INT64_MAX;
             r.MaybeSmall = INT32_MAX;
             r.MaybeBig = INT64_MIN;
         }},
        {"white space between tokens", " {\n \"small\" : 4 ,\t\"at\" : { \"x\" : 1 } } ",
         [](Row& r) {
             r.Small = 4;
             r.At.X = 1;
         }},
        {"a value its reader leaves is skipped", R"({"ignored":[1,{"a":null}],"small":3})",
         [](Row& r) { r.Small = 3; }},
    };
    // One reader serves every case, so anything a text left behind in it would spoil the next one.
    Reader reader;
    for (const auto& c : cases) {
        // Both sides start from the same seed, so a case states only its changes and the
        // comparison still covers every member.
        Row expected = Seeded();
        c.expect(expected);
        EXPECT_EQ(Read(reader, c.json), expected) << c.name;
    }
    Row untouched = Seeded();
    EXPECT_FALSE(reader.Parse(" null ").ReadRecord(RowTable(), &untouched, nullptr));
    EXPECT_EQ(untouched, Seeded());
}

// A member of a wrong kind fails exactly as reading the value on its own would: same exception, same
// message.
TEST(JsonRecord, AMemberOfTheWrongKindFailsAsItsReadDoes) {
    auto int32 = [](Value& v) { v.ReadInt32(); };
    auto int64 = [](Value& v) { v.ReadInt64(); };
    // Wraps a read the way a nullable member behaves: null is taken first, and only another value
    // goes to the read. The text nul must therefore fail and not pass for a null.
    auto nullable = [](std::function<void(Value&)> read) {
        return [read](Value& v) {
            if (!v.TryReadNull()) {
                read(v);
            }
        };
    };
    // Walks the object to its end and ignores the members, standing in for a record read that
    // knows no keys.
    auto object = [](Value& v) {
        ObjectReader members = v.ReadObject();
        std::string_view name;
        Value member;
        while (members.Next(name, member)) {
        }
    };
    struct Case {
        const char* key;
        const char* value;
        std::function<void(Value&)> read;
    };
    const Case cases[] = {
        {"small", R"("1")", int32},
        {"small", "1.5", int32},
        {"small", "1e3", int32},
        {"small", "null", int32},
        {"small", "2147483648", int32},
        {"small", "-2147483649", int32},
        {"big", "9223372036854775808", int64},
        {"big", "123456789012345678901234567890", int64},
        {"big", "true", int64},
        {"flag", "1", [](Value& v) { v.ReadBool(); }},
        {"flag", "null", [](Value& v) { v.ReadBool(); }},
        {"maybe_small", "2147483648", nullable(int32)},
        {"maybe_small", "nul", nullable(int32)},
        {"maybe_big", R"("7")", nullable(int64)},
        {"text", "1", [](Value& v) { v.ReadNullableString(); }},
        {"text", R"("\x")", [](Value& v) { v.ReadNullableString(); }},
        {"word", "false", nullable([](Value& v) { v.ReadString(); })},
        {"at", "[]", object},
        {"at", "1", object},
    };
    for (const auto& c : cases) {
        // The message is copied because the exception dies with its handler. The type_info lives
        // as long as the program, so a pointer to it is enough.
        std::string alone;
        const std::type_info* aloneType = nullptr;
        try {
            Reader reader;
            Value value = reader.Parse(c.value);
            c.read(value);
        } catch (const std::exception& e) {
            alone = e.what();
            aloneType = &typeid(e);
        }
        // Stops here if the plain read succeeded, since the null type pointer is dereferenced
        // below.
        ASSERT_NE(aloneType, nullptr) << c.value << " read alone does not fail";
        const std::string json = std::string(R"({")") + c.key + R"(":)" + c.value + "}";
        try {
            Reader reader;
            Read(reader, json);
            ADD_FAILURE() << "no failure for " << json;
        } catch (const std::exception& e) {
            // typeid on the caught reference gives the thrown type, not std::exception. The
            // messages must agree although the value stands at another offset here, as in
            // {"small":1.5} against 1.5.
            EXPECT_EQ(typeid(e), *aloneType) << json;
            EXPECT_EQ(e.what(), alone) << json;
        }
    }
}

TEST(JsonRecord, RefusesMalformedObjectsAndTrailingText) {
    // Several faults sit inside values that no member wants, such as "x":tru, so skipping has to
    // check the grammar too. The texts [] and 1 are sound JSON but no objects.
    const char* parseErrors[] = {
        "",
        "[]",
        "1",
        R"({"small":1 "big":2})",
        R"({"small" 1})",
        R"({"small":1,})",
        R"({"small":1)",
        R"({"small":"open)",
        R"({"x":tru,"small":1})",
        R"({"small":1,"x":[1 2]})",
        R"({"x":{"a":1,},"small":1})",
        R"({"ignored":{"a":tru},"small":1})",
        R"({"at":{"x":1,"q":@}})",
        R"({"small":1}})",
        R"({"small":1} {})",
        R"({"small":1} x)",
    };
    Reader reader;
    for (const char* json : parseErrors) {
        EXPECT_THROW(Read(reader, json), ParseException) << json;
    }
    // The JSON is well formed here; the refusal comes from ReadPoint, hence the other exception
    // type.
    EXPECT_THROW(Read(reader, R"({"at":null})"), InvalidOperationException);
    EXPECT_EQ(Read(reader, R"({"small":2})").Small, 2) << "the reader goes on after a refused text";
}

// Records in records, each read by its member's reader: the nesting bound holds for them as for any
// value, and values skipped inside them are bounded too.
struct Chain {
    std::int32_t Depth = 0;
};

// Declared ahead because ReadLink needs the table and the table needs ReadLink.
const RecordTable& ChainTable();

// The offset in the table is 0, so member is the same Chain at every level. Depth grows as the
// calls return, by one for each "in" that held an object.
void ReadLink(void* member, Value& value, const void*) {
    auto& chain = *static_cast<Chain*>(member);
    if (value.ReadRecord(ChainTable(), member, nullptr)) {
        ++chain.Depth;
    }
}

const RecordTable& ChainTable() {
    static const RecordTable table({{"in", MemberKind::Other, 0, nullptr, &ReadLink}});
    return table;
}

TEST(JsonRecord, BoundsNestingOfRecordsAndOfWhatTheySkip) {
    // Builds depth levels in all: depth - 1 wrappers around the innermost value. chain(3, "{}")
    // gives {"in":{"in":{}}}.
    auto chain = [](std::size_t depth, const std::string& innermost) {
        std::string json;
        for (std::size_t i = 1; i < depth; ++i) {
            json += R"({"in":)";
        }
        json += innermost + std::string(depth - 1, '}');
        return json;
    };
    Reader reader;
    Chain read;
    ASSERT_TRUE(reader.Parse(chain(Reader::MaxDepth, "{}")).ReadRecord(ChainTable(), &read, nullptr));
    // The outermost object is read by the test itself, not by ReadLink, so it is not counted.
    EXPECT_EQ(read.Depth, static_cast<std::int32_t>(Reader::MaxDepth) - 1);
    // The second text has its innermost record just at the bound, so only the skipped array under
    // "x" goes past it.
    for (const std::string& json :
         {chain(Reader::MaxDepth + 1, "{}"), chain(Reader::MaxDepth, R"({"x":[]})"), chain(1000, "{}")}) {
        try {
            reader.Parse(json).ReadRecord(ChainTable(), &read, nullptr);
            ADD_FAILURE() << json.size();
        } catch (const ParseException& error) {
            EXPECT_NE(std::string(error.what()).find("nested deeper than 512"), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace Platform::Json
