#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

class Value;
class Reader;
class RecordTable;

// Reads the members of one JSON object in document order. A member whose value is not read before the
// next call to Next is skipped whole, however deeply it nests.
class ObjectReader {
public:
    // The next member: its name as the raw bytes between its quotes (escapes are not decoded, so an
    // escaped name never equals a plain one) and its value. False once the object has closed.
    bool Next(std::string_view& rawName, Value& value);

private:
    friend class Value;
    friend class Reader;
    alignas(8) std::byte m_storage[56];
    // The value handed out last, checked before it is skipped unread.
    alignas(8) std::byte m_pending[32];
    bool m_started = false;
    bool m_hasPending = false;
    // Set on the object that is the whole text: its end is checked against the end of the text.
    Reader* m_root = nullptr;
};

// Reads the elements of one JSON array in document order; an element not read is skipped whole.
class ArrayReader {
public:
    bool Next(Value& element);

private:
    friend class Value;
    friend class Reader;
    alignas(8) std::byte m_storage[56];
    alignas(8) std::byte m_pending[32];
    bool m_started = false;
    bool m_hasPending = false;
    // Set on the array that is the whole text: its end is checked against the end of the text.
    Reader* m_root = nullptr;
};

// One JSON value at the reader's position. Every Read consumes the value; a value of another kind than
// the one asked for throws ParseException (OverflowException for a number out of range). A Value is
// valid until the Reader that produced it parses again or is destroyed.
class Value {
public:
    Value() = default;

    // Consumes the value and answers true when it is the literal null; otherwise leaves it unread.
    bool TryReadNull();
    std::int64_t ReadInt64();
    // Read as a 64-bit integer, then narrowed: outside the 32-bit range throws OverflowException.
    std::int32_t ReadInt32();
    bool ReadBool();
    // The unescaped text of a string (null is not a string). Valid as long as the Value is.
    std::string_view ReadString();
    // A string, or no string for null.
    std::optional<std::string> ReadNullableString();
    ObjectReader ReadObject();
    ArrayReader ReadArray();
    // Reads an object into record, whose members table describes: each member whose key the table
    // holds is stored at its place, members are taken in any order (a repeated key's last value
    // wins), keys not in the table are skipped whole and keys not in the text leave their members
    // as they were. Answers false, having consumed it, when the value is null. A member's failure
    // is that of the Read for its kind; context goes to the table's readers of other members.
    bool ReadRecord(const RecordTable& table, void* record, const void* context);

private:
    friend class Reader;
    friend class ObjectReader;
    friend class ArrayReader;
    alignas(8) std::byte m_storage[32];
    Reader* m_root = nullptr;
};

// Parses JSON text with an on-demand reader: no document tree is built, values are decoded only when
// asked for, and the parser's buffers are kept for the next text. Not thread-safe; one per thread.
class Reader {
public:
    Reader();
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The deepest nesting of arrays and objects a text may have.
    static constexpr std::size_t MaxDepth = 512;

    // Starts on a copy of text and answers its value. Empty text, or text that is not JSON at all,
    // throws ParseException; so does, once reached, anything after the value but white space, a value
    // left unread that is not well-formed JSON, and nesting deeper than MaxDepth.
    Value Parse(std::string_view text);

private:
    friend class ArrayReader;
    friend class ObjectReader;
    friend class Value;
    struct State;
    // After the text's own top-level array or object has closed: nothing may follow it.
    void CheckEndAfterRoot();
    std::unique_ptr<State> m_state;
};

}  // namespace Platform::Json
