#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Json {

class Value;

// How the record reader takes one member's value and where it puts it.
enum class MemberKind : std::uint8_t {
    Int32,           // std::int32_t; a number outside 32 bits throws OverflowException
    Int64,           // std::int64_t
    Bool,            // bool
    NullableInt32,   // std::optional<std::int32_t>, null for none
    NullableInt64,   // std::optional<std::int64_t>, null for none
    NullableString,  // std::optional<std::string>, null for none
    Text,            // a string, or null, handed to the member's parseText
    Other,           // the value itself handed to the member's readValue
};

// One member of a record: its key as the raw bytes between the quotes, how it is read and where it
// sits in the record.
struct RecordMember {
    std::string_view key;
    MemberKind kind = MemberKind::Other;
    std::size_t offset = 0;
    // Text: stores the text at member; null arrives as no text.
    void (*parseText)(void* member, const std::string_view* text) = nullptr;
    // Other: reads value into member; context is what the caller handed to Value::ReadRecord.
    void (*readValue)(void* member, Value& value, const void* context) = nullptr;
};

// The members of one record type, prepared once for Value::ReadRecord.
class RecordTable {
public:
    explicit RecordTable(const std::vector<RecordMember>& members);
    // The entries point into the table's own copies of the keys.
    RecordTable(const RecordTable&) = delete;
    RecordTable& operator=(const RecordTable&) = delete;

    std::size_t Size() const { return m_entries.size(); }

private:
    friend class Value;

    struct Entry {
        const char* key;
        std::uint32_t size;
        MemberKind kind;
        // A key of at most the parser's padding in length, with no quote and no backslash, is
        // compared where it stands in the text: its closing quote cannot be escaped.
        bool inPlace;
        std::uint32_t offset;
        void (*parseText)(void* member, const std::string_view* text);
        void (*readValue)(void* member, Value& value, const void* context);
    };

    std::vector<std::string> m_keys;
    std::vector<Entry> m_entries;
    bool m_allInPlace = true;
};

}  // namespace Platform::Json
