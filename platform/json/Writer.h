#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Json {

// Appends JSON text to a buffer. The caller lays out the structure (brackets, names, the commas
// between members and elements); the writer escapes strings and, when made with an indent width,
// puts every member and element on a line of its own. Compact output has no white space at all.
//
// The buffer is written through a pointer: a body is tens of thousands of small pieces, and a
// string's append per piece (a call, a capacity check and a terminator each) cost more than the
// pieces themselves. The string is kept longer than the text, and the text's length apart.
class Writer {
public:
    Writer() = default;
    // 0 writes compact text; a positive width indents each level by that many spaces.
    explicit Writer(int indentWidth) : m_indentWidth(indentWidth > 0 ? indentWidth : 0) {}

    bool IsIndented() const { return m_indentWidth > 0; }

    // Bytes copied as they are: pre-encoded keys, text known to be JSON already.
    void WriteRaw(std::string_view bytes) { Put(bytes.data(), bytes.size()); }
    // Pieces of up to this length are best copied at this fixed length, over room made for it: a
    // copy of fixed length is a few moves, one of any length a call.
    static constexpr std::size_t ShortRawLength = 32;
    // Room for at most `bytes` bytes of text that needs no escaping, written in place by the caller,
    // who then keeps the first `used` of them with CommitRaw. Nothing else is written in between.
    char* BeginRaw(std::size_t bytes) { return Room(bytes); }
    void CommitRaw(std::size_t used) { m_size += used; }

    void WriteNull() {
        BeforeValue();
        Put("null", 4);
    }
    void WriteBool(bool value) {
        BeforeValue();
        if (value) {
            Put("true", 4);
        } else {
            Put("false", 5);
        }
    }
    void WriteInt32(std::int32_t value) { WriteInt64(value); }
    void WriteInt64(std::int64_t value) {
        BeforeValue();
        // "-9223372036854775808" is the longest.
        char* at = Room(20);
        m_size += static_cast<std::size_t>(std::to_chars(at, at + 20, value).ptr - at);
    }
    // A quoted, escaped string. Bytes that are not UTF-8 become U+FFFD, so the output is always valid
    // JSON whatever the input holds.
    void WriteString(std::string_view value) {
        BeforeValue();
        WriteQuoted(value);
    }
    void WriteString(const char* value) { WriteString(std::string_view(value)); }
    void WriteString(const std::string& value) { WriteString(std::string_view(value)); }
    // The string, or null when there is none.
    void WriteString(const std::optional<std::string>& value) {
        if (value) {
            WriteString(std::string_view(*value));
        } else {
            WriteNull();
        }
    }

    void WriteBeginObject();
    void WritePropertyName(std::string_view name);
    void WriteEndObject();
    void WriteBeginArray();
    void WriteEndArray();
    void WriteValueSeparator() { Put(','); }

    const std::string& Text() const {
        m_buffer.resize(m_size);
        return m_buffer;
    }
    std::string TakeText() {
        m_buffer.resize(m_size);
        std::string text = std::move(m_buffer);
        m_buffer.clear();
        m_size = 0;
        return text;
    }
    // Makes room for a text of about `bytes` bytes in all, so that writing it grows nothing.
    void Reserve(std::size_t bytes) {
        if (bytes > m_buffer.size()) {
            m_buffer.resize(bytes);
        }
    }

    // Appends value to out as a quoted JSON string, escaped as WriteString does.
    static void AppendQuoted(std::string& out, std::string_view value);

private:
    struct Level {
        bool isArray = false;
        bool hasItems = false;
    };

    // Where the next `bytes` bytes go; they count once m_size is moved past them.
    char* Room(std::size_t bytes) {
        if (m_buffer.size() - m_size < bytes) {
            Grow(bytes);
        }
        return m_buffer.data() + m_size;
    }
    void Grow(std::size_t bytes);
    void Put(const char* bytes, std::size_t size) {
        if (size != 0) {
            std::memcpy(Room(size), bytes, size);
            m_size += size;
        }
    }
    void Put(char c) {
        *Room(1) = c;
        ++m_size;
    }
    void WriteQuoted(std::string_view value);

    void BeforeValue() {
        if (m_indentWidth > 0) {
            BeforeValueIndented();
        }
    }
    void BeforeValueIndented();
    void NewLine();

    friend struct WriterSink;

    // The text is m_buffer's first m_size bytes; the rest is room to write into. Text() trims it.
    mutable std::string m_buffer;
    std::size_t m_size = 0;
    int m_indentWidth = 0;
    // Indented form only: the open objects and arrays, innermost last.
    std::vector<Level> m_levels;
    bool m_afterName = false;
};

}  // namespace Platform::Json
