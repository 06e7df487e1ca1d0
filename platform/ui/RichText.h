#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

namespace Platform::UI {

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;  // UTF-8, tags removed
    std::optional<Color> color;
    std::optional<int> size;

    bool operator==(const TextRun&) const = default;
};

// Splits text into runs by its <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> and <size=N>
// tags (N whole or with a fraction, drawn at the nearest whole size), each closed by </color> or
// </size>. A tag that is unknown, malformed or never closed,
// and a closer without its tag, stay in the text as written. Adjacent runs of one style merge.
std::vector<TextRun> ParseRichText(std::string_view text);

// The colour named in a color tag: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the
// names black, blue, clear, cyan, gray, grey, green, magenta, red, white, yellow (any case).
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace Platform::UI
