/*
 * Turns the text arguments of script rows into whole numbers, decimals and wait modes. Both number
 * readers trim blanks and take one optional sign by hand before looking at digits. They differ on
 * bad text: the whole-number reader gives an empty optional or the caller's fallback, while the
 * decimal reader gives 0. Nothing is kept between calls.
 */
#include "ui/scene/story/sto006/data/ArgumentReader.h"

#include <charconv>
#include <limits>

namespace VRDA::UI::Scene::Story::STO006::Data {
namespace {

using Number = StoryConstant::NovelConst::Command;
using Wait = StoryConstant::NovelConst::Wait;

// The blanks a number may carry around it: space and the ASCII control blanks.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Only narrows the view, so the result still points into the caller's text and must not outlive
// it.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<std::int32_t> ArgumentReader::ReadWholeNumber(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Letting the magnitude reach 2147483648, one past the maximum, keeps "-2147483648"
        // readable; unsigned, that same value is refused by the range check below. Stopping here
        // also keeps the 64-bit sum from overflowing on long digit runs.
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t ArgumentReader::ReadWholeNumber(std::string_view text, std::int32_t fallback) {
    return ReadWholeNumber(text).value_or(fallback);
}

float ArgumentReader::ReadDecimal(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take "inf", "nan" and hexadecimal forms; a script writes digits only.
    if (text.empty() || !(text.front() == '.' || (text.front() >= '0' && text.front() <= '9'))) {
        return 0;
    }
    float value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole text must be consumed: "1.5" gives 1.5, but "1.5x" gives 0, as does a value out of
    // float's range.
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return negative ? -value : value;
}

// The wait mode depends on the command: the effect, emotion and BGM commands listed let the script
// run on, others hold it.
Wait ArgumentReader::DefaultWait(Number command) {
    switch (command) {
        case Number::CharacterEffect:
        case Number::CharacterEmotion:
        case Number::ScreenEffect:
        case Number::BGM:
        case Number::StopBGM:
            return Wait::NoWait;
        default:
            return Wait::Wait;
    }
}

Wait ArgumentReader::ReadWait(std::string_view text, Number command) {
    return ReadEnum<Wait>(text, DefaultWait(command), "Wait");
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data
