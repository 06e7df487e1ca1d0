/*
 * Decodes UTF-8 by hand so that line breaking can measure a sentence in UTF-16 units while cutting
 * it at byte offsets. Parser walks the text once with one character of lookahead, and Decode
 * supplies both the current and the following character. ReplaceName is a separate step over the
 * same kind of text; since a name changes the length of a line, it has to run before Parser. The
 * methods keep no state between calls.
 */
#include "ui/scene/story/sto006/data/SentenceParser.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Text.h"

namespace VRDA::UI::Scene::Story::STO006::Data {
namespace {

// One decoded character with its two sizes: bytes advances the read position, units counts toward
// the line limit. The all-zero value stands for the end of the text.
struct CodePoint {
    char32_t value = 0;
    std::size_t bytes = 0;
    std::size_t units = 0;
};

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The code point at index; a malformed byte stands alone as one unit. Overlong forms, encoded
// surrogates and values past the last code point are malformed too: an overlong line feed or closing
// mark would otherwise break or carry a line the text code counts as replacement characters.
CodePoint Decode(std::string_view text, std::size_t index) {
    if (index >= text.size()) {
        return {};
    }
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = 1;
    char32_t value = lead;
    // Smallest value that may use this length. The bytes C0 8A decode to 0x0A, below the two-byte
    // minimum 0x80, so they count as two malformed units and not as a line feed.
    char32_t minimum = 0;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else if (lead >= 0xE0) {
        length = lead < 0xF0 ? 3 : 1;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0x80) {
        return {0xFFFD, 1, 1};
    }
    // Leads from 0xF8 up fall into the three-byte branch above and get length 1 there, so they are
    // caught here.
    if (length == 1 && lead >= 0x80) {
        return {0xFFFD, 1, 1};
    }
    if (index + length > text.size()) {
        return {0xFFFD, 1, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[index + i]);
        if (!IsContinuation(c)) {
            return {0xFFFD, 1, 1};
        }
        value = (value << 6) | (c & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {0xFFFD, 1, 1};
    }
    return {value, length, length == 4 ? std::size_t{2} : std::size_t{1}};
}

bool IsProhibited(char32_t c) {
    return std::find(std::begin(SentenceParser::PROHIBITED_CHARACTERS),
                     std::end(SentenceParser::PROHIBITED_CHARACTERS),
                     c) != std::end(SentenceParser::PROHIBITED_CHARACTERS);
}

std::string EscapeTagOpen(std::string_view name) {
    return Platform::Text::Replace(name, "<", "＜");
}

}  // namespace

std::string SentenceParser::ReplaceName(std::string_view text, std::string_view firstName,
                                        std::string_view lastName) const {
    // Both placeholders begin with a percent sign, so text without one is returned unchanged.
    if (text.find('%') == std::string_view::npos) {
        return std::string(text);
    }
    const std::string withFirst = Platform::Text::Replace(text, FIRST_NAME_STRING, EscapeTagOpen(firstName));
    return Platform::Text::Replace(withFirst, LAST_NAME_STRING, EscapeTagOpen(lastName));
}

char32_t SentenceParser::GetNextCharacter(std::string_view fullSentence, std::size_t index) {
    return Decode(fullSentence, index).value;
}

std::vector<std::string> SentenceParser::Parser(std::string_view fullSentence) const {
    std::vector<std::string> lines;
    // The current line is the bytes from lineStart to the current character's end; it never holds a
    // line feed, so it is cut from the text when it closes.
    std::size_t lineStart = 0;
    std::size_t lineUnits = 0;
    bool carry = false;
    bool drop = false;
    CodePoint current = Decode(fullSentence, 0);
    for (std::size_t index = 0; index < fullSentence.size();) {
        const std::size_t next = index + current.bytes;
        const CodePoint following = Decode(fullSentence, next);
        // This line feed follows a line that the carried mark has already closed; handling it
        // normally would add an empty line.
        if (drop) {
            drop = false;
            lineStart = next;
        } else if (current.value == U'\n') {
            lines.emplace_back(fullSentence.substr(lineStart, index - lineStart));
            lineStart = next;
            lineUnits = 0;
        } else {
            lineUnits += current.units;
            bool close = false;
            // The current character is the closing mark let in past the limit. Thirty one-unit
            // characters, a mark and a line feed give one line of 31 units. Only one mark is
            // carried, so a second one starts the next line.
            if (carry) {
                close = true;
                carry = false;
                drop = following.value == U'\n';
            } else if (following.value != U'\n' && lineUnits >= MAX_LENGTH_FOR_LINE) {
                if (IsProhibited(following.value)) {
                    carry = true;
                } else {
                    close = true;
                }
            }
            if (close) {
                lines.emplace_back(fullSentence.substr(lineStart, next - lineStart));
                lineStart = next;
                lineUnits = 0;
            }
        }
        index = next;
        current = following;
    }
    // A rest shorter than the limit becomes the last line. Empty text, or text ending in a line
    // feed, adds nothing here.
    if (lineStart < fullSentence.size()) {
        lines.emplace_back(fullSentence.substr(lineStart));
    }
    return lines;
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data
