/*
 * Offers the parser UI::ParseHtmlColor in two forms: one returns an optional, the other a bool
 * with the colour in an output parameter.
 */
#include "platform/toolkit/ColorUtility.h"

#include "platform/ui/RichText.h"

namespace Platform::Toolkit {

std::optional<UI::Color> ColorUtility::ParseHtmlString(std::string_view text) {
    return UI::ParseHtmlColor(text);
}

bool ColorUtility::TryParseHtmlString(std::string_view text, UI::Color& color) {
    const auto parsed = UI::ParseHtmlColor(text);
    if (parsed) {
        color = *parsed;
    }
    return parsed.has_value();
}

}  // namespace Platform::Toolkit
