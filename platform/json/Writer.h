#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Json {

// Appends JSON text to a buffer. The caller lays out the structure (brackets, names, the commas
// between members and elements); the writer escapes strings and, when made with an indent width,
// puts every member and element on a line of its own. Compact output has no white space at all.
class Writer {
public:
    Writer() = default;
    // 0 writes compact text; a positive width indents each level by that many spaces.
    explicit Writer(int indentWidth) : m_indentWidth(indentWidth > 0 ? indentWidth : 0) {}

    bool IsIndented() const { return m_indentWidth > 0; }

    // Bytes copied as they are: pre-encoded keys, text known to be JSON already.
    void WriteRaw(std::string_view bytes) { m_buffer.append(bytes); }

    void WriteNull() {
        BeforeValue();
        m_buffer.append("null");
    }
    void WriteBool(bool value) {
        BeforeValue();
        m_buffer.append(value ? "true" : "false");
    }
    void WriteInt32(std::int32_t value) { WriteInt64(value); }
    void WriteInt64(std::int64_t value) {
        BeforeValue();
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        m_buffer.append(digits, end);
    }
    // A quoted, escaped string. Bytes that are not UTF-8 become U+FFFD, so the output is always valid
    // JSON whatever the input holds.
    void WriteString(std::string_view value) {
        BeforeValue();
        AppendQuoted(m_buffer, value);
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
    void WriteValueSeparator() { m_buffer.push_back(','); }

    const std::string& Text() const { return m_buffer; }
    std::string TakeText() { return std::move(m_buffer); }
    void Reserve(std::size_t bytes) { m_buffer.reserve(bytes); }

    // Appends value to out as a quoted JSON string, escaped as WriteString does.
    static void AppendQuoted(std::string& out, std::string_view value);

private:
    struct Level {
        bool isArray = false;
        bool hasItems = false;
    };

    void BeforeValue() {
        if (m_indentWidth > 0) {
            BeforeValueIndented();
        }
    }
    void BeforeValueIndented();
    void NewLine();

    std::string m_buffer;
    int m_indentWidth = 0;
    // Indented form only: the open objects and arrays, innermost last.
    std::vector<Level> m_levels;
    bool m_afterName = false;
};

}  // namespace Platform::Json
