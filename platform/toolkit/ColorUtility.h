#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/Color.h"

namespace Platform::Toolkit {

// HTML colour strings: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (black, blue,
// clear, cyan, gray, grey, green, magenta, red, white, yellow).
class ColorUtility {
public:
    static std::optional<UI::Color> ParseHtmlString(std::string_view text);
    // The form screens expect of TryParse: false and the colour untouched on failure.
    static bool TryParseHtmlString(std::string_view text, UI::Color& color);
};

}  // namespace Platform::Toolkit
