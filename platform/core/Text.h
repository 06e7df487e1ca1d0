#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Text is UTF-8 everywhere. The game's length limits, line lengths and cut positions count UTF-16 code
// units, as the runtime it was written for did; these helpers count and cut that way without ever
// splitting a character outside the basic plane (a surrogate pair) in two. A malformed UTF-8 byte
// counts as one unit, as the replacement character it decodes to would.
namespace Platform::Text {

enum class SplitOptions { None, RemoveEmptyEntries };

std::size_t Utf16Length(std::string_view utf8);
std::u16string ToUtf16(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

// The byte offset of UTF-16 unit `units`; an index inside a surrogate pair moves back to the start of
// the pair, one past the end answers the whole length.
std::size_t Utf8OffsetOfUtf16(std::string_view utf8, std::size_t units);
// At most `units` UTF-16 units from the start; a pair that does not fit whole is left out.
std::string_view TakeUtf16(std::string_view utf8, std::size_t units);
// The text before and from unit `units`, cut as TakeUtf16 does.
std::pair<std::string_view, std::string_view> SplitAtUtf16(std::string_view utf8, std::size_t units);
// Substring by UTF-16 units. Throws ArgumentOutOfRangeException when start or start + length lies past
// the end, like String.Substring; cut positions inside a pair move back to the start of the pair.
std::string SubstringUtf16(std::string_view utf8, std::size_t start);
std::string SubstringUtf16(std::string_view utf8, std::size_t start, std::size_t length);

// Every occurrence, ordinal, left to right. An empty `oldValue` throws ArgumentException.
std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue);
std::vector<std::string> Split(std::string_view text, char separator,
                               SplitOptions options = SplitOptions::None);
// An empty separator answers the text whole.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);

// White space is the Unicode set (the ideographic space U+3000 and no-break space included).
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
// Trims the characters (code points) of `characters`.
std::string_view Trim(std::string_view text, std::string_view characters);

// Ordinal (byte) comparison.
inline bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
inline bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

template <class Range>
std::string Join(std::string_view separator, const Range& parts) {
    std::string out;
    bool first = true;
    for (const auto& part : parts) {
        if (!first) {
            out += separator;
        }
        first = false;
        out += std::string_view(part);
    }
    return out;
}

}  // namespace Platform::Text
