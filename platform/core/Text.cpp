/*
 * Walks UTF-8 one code point at a time, keeping the byte offset in step with the number of UTF-16
 * units passed. Counting, cutting, trimming and conversion from UTF-8 share one decoder, so they
 * agree on where a character ends and on what a malformed byte is. The substring functions measure
 * the whole text first, then turn unit positions into byte offsets. Replace and Split search bytes
 * instead and share one loop. Nothing is kept between calls, and a returned string_view points
 * into the caller's text, which must outlive it.
 */
#include "platform/core/Text.h"

#include "platform/core/Exceptions.h"

namespace Platform::Text {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// One code point at `pos`; a malformed sequence decodes as U+FFFD of one byte.
Decoded Decode(std::string_view s, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes; anything below it was encoded longer
    // than necessary and is refused after decoding.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        // A continuation byte with no lead before it, or a byte from 0xF8 up, lands here.
        return {REPLACEMENT, 1};
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is never read past it. Its bytes are then decoded singly: E2 82 at the end gives two
    // replacement characters.
    if (pos + length > s.size()) {
        return {REPLACEMENT, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            return {REPLACEMENT, 1};
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Well-formed bits can still spell no valid character: C0 80 gives 0, below the minimum of
    // 0x80; ED A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000, past the last code
    // point.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return {REPLACEMENT, 1};
    }
    return {cp, length};
}

std::size_t UnitsOf(char32_t cp) {
    return cp >= 0x10000 ? 2 : 1;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsWhiteSpace(char32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// Both ends are judged by whole code points, so a multi-byte character is never cut. When
// everything is trimmed the result is empty, since the last kept end still equals begin.
template <class Predicate>
std::string_view TrimWith(std::string_view text, bool start, bool end, Predicate trimmed) {
    std::size_t begin = 0;
    if (start) {
        while (begin < text.size()) {
            const Decoded d = Decode(text, begin);
            if (!trimmed(d.codePoint)) {
                break;
            }
            begin += d.length;
        }
    }
    std::size_t stop = text.size();
    if (end) {
        // Walk forward, remembering where the last kept character ends.
        std::size_t lastKeptEnd = begin;
        for (std::size_t pos = begin; pos < text.size();) {
            const Decoded d = Decode(text, pos);
            pos += d.length;
            if (!trimmed(d.codePoint)) {
                lastKeptEnd = pos;
            }
        }
        stop = lastKeptEnd;
    }
    return text.substr(begin, stop - begin);
}

// Hands over the pieces between separators, empty ones included: "a,,b" gives "a", "" and "b", and
// an empty text gives one empty piece. The separator must not be empty: it would be found at start
// each time and the loop would never advance, so callers deal with that case first.
template <class Add>
void SplitInto(std::string_view text, std::string_view separator, Add add) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            add(text.substr(start));
            return;
        }
        add(text.substr(start, found - start));
        start = found + separator.size();
    }
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        // A shortcut for ASCII, with the same result as Decode would give.
        const unsigned char lead = static_cast<unsigned char>(utf8[pos]);
        if (lead < 0x80) {
            ++units;
            ++pos;
            continue;
        }
        const Decoded d = Decode(utf8, pos);
        units += UnitsOf(d.codePoint);
        pos += d.length;
    }
    return units;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Decoded d = Decode(utf8, pos);
        pos += d.length;
        if (d.codePoint >= 0x10000) {
            // The 20 bits left after the subtraction are split in two halves of ten: U+1F600
            // leaves 0xF600, which becomes D83D DE00.
            const char32_t v = d.codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(d.codePoint));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // The pair test comes first, so the surrogate branch below sees only a high one without
        // its low partner, or a low one on its own.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out,
                       0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, REPLACEMENT);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

// Counts from the start on every call, so the cost grows with the offset. With "a", U+1F600, "b",
// unit 2 answers byte 1, because taking the pair would reach 3 units; unit 3 answers byte 5.
std::size_t Utf8OffsetOfUtf16(std::string_view utf8, std::size_t units) {
    std::size_t counted = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const Decoded d = Decode(utf8, pos);
        const std::size_t next = counted + UnitsOf(d.codePoint);
        if (next > units) {
            break;
        }
        counted = next;
        pos += d.length;
    }
    return pos;
}

std::string_view TakeUtf16(std::string_view utf8, std::size_t units) {
    return utf8.substr(0, Utf8OffsetOfUtf16(utf8, units));
}

std::pair<std::string_view, std::string_view> SplitAtUtf16(std::string_view utf8, std::size_t units) {
    const std::size_t cut = Utf8OffsetOfUtf16(utf8, units);
    return {utf8.substr(0, cut), utf8.substr(cut)};
}

std::string SubstringUtf16(std::string_view utf8, std::size_t start) {
    const std::size_t total = Utf16Length(utf8);
    if (start > total) {
        throw ArgumentOutOfRangeException("startIndex cannot be larger than length of string.");
    }
    return std::string(utf8.substr(Utf8OffsetOfUtf16(utf8, start)));
}

// Both ends are rounded back separately, so the result can differ from length by a unit. With "a",
// U+1F600, "b", start 1 and length 1 give an empty string, while start 2 and length 1 give the
// whole pair.
std::string SubstringUtf16(std::string_view utf8, std::size_t start, std::size_t length) {
    const std::size_t total = Utf16Length(utf8);
    if (start > total) {
        throw ArgumentOutOfRangeException("startIndex cannot be larger than length of string.");
    }
    // Written as a subtraction because start + length could wrap around; start is already known
    // not to exceed total.
    if (length > total - start) {
        throw ArgumentOutOfRangeException("Index and length must refer to a location within the string.");
    }
    const std::size_t begin = Utf8OffsetOfUtf16(utf8, start);
    const std::size_t end = Utf8OffsetOfUtf16(utf8, start + length);
    return std::string(utf8.substr(begin, end - begin));
}

std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue) {
    if (oldValue.empty()) {
        throw ArgumentException("String cannot be of zero length.");
    }
    std::string out;
    out.reserve(text.size());
    // The new value goes before every piece but the first, and is not searched itself. Matches do
    // not overlap: replacing "aa" in "aaa" with "b" gives "ba".
    SplitInto(text, oldValue, [&, first = true](std::string_view part) mutable {
        if (!first) {
            out += newValue;
        }
        first = false;
        out += part;
    });
    return out;
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> parts;
    const auto add = [&](std::string_view part) {
        if (!(options == SplitOptions::RemoveEmptyEntries && part.empty())) {
            parts.emplace_back(part);
        }
    };
    // Also keeps an empty separator away from SplitInto. Going through add means an empty text
    // still gives no parts when empty entries are removed.
    if (separator.empty()) {
        add(text);
        return parts;
    }
    SplitInto(text, separator, add);
    return parts;
}

std::string_view Trim(std::string_view text) {
    return TrimWith(text, true, true, IsWhiteSpace);
}
std::string_view TrimStart(std::string_view text) {
    return TrimWith(text, true, false, IsWhiteSpace);
}
std::string_view TrimEnd(std::string_view text) {
    return TrimWith(text, false, true, IsWhiteSpace);
}

// The set is decoded once up front, so a multi-byte character is matched whole and never by one of
// its bytes. An empty set trims nothing. A U+FFFD in the set also trims malformed bytes, since
// they decode to it.
std::string_view Trim(std::string_view text, std::string_view characters) {
    std::vector<char32_t> set;
    for (std::size_t pos = 0; pos < characters.size();) {
        const Decoded d = Decode(characters, pos);
        set.push_back(d.codePoint);
        pos += d.length;
    }
    return TrimWith(text, true, true, [&](char32_t cp) {
        for (const char32_t c : set) {
            if (c == cp) {
                return true;
            }
        }
        return false;
    });
}

}  // namespace Platform::Text
