#pragma once

#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Card::CAR001::UI {

// A value of an operation dialog in the colour that tells whether it changes; a missing text is
// skipped.
inline void WriteText(Platform::UI::Text* text, const std::string& value, Platform::UI::Color color) {
    if (text) {
        text->SetText(value);
        text->SetColor(color);
    }
}

}  // namespace VRDA::UI::Scene::Card::CAR001::UI
