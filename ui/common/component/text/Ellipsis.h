#pragma once

#include <string>

namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Component::Text {

// The mark a text cut to its box ends with.
inline constexpr const char* ELLIPSIS = "…";

// Sets text on label. A text whose lines do not all fit the label's box at its size is cut after
// the last character with which it still fits followed by the ellipsis mark, so that a cut text
// never reads as whole. A label that shrinks to fit, or draws past its box, takes the text as is.
void SetTextWithEllipsis(Platform::UI::Text& label, const std::string& text);

}  // namespace VRDA::UI::Component::Text
