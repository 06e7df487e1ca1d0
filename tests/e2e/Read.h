#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace VRDA::EndToEnd {

// The path of a label from its scene root, for failure messages.
inline std::string LabelPath(const Platform::Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Platform::Engine::GameObject* up = object.Parent(); up != nullptr; up = up->Parent()) {
        path = up->Name() + "/" + path;
    }
    return path;
}

// Why a shown label does not draw all of its text as it stands, or empty when it does: every
// character that draws a glyph laid out, none dropped below the box, none outside it. A hidden label
// shows nothing to judge.
inline std::string CutShort(const Platform::UI::Text& label) {
    if (label.GetText().empty() || !label.IsActiveAndEnabled()) {
        return {};
    }
    // The mesh as the renderer would take it now, at the label's present rectangle.
    auto& drawn = const_cast<Platform::UI::Text&>(label);
    drawn.Mesh();
    std::size_t characters = 0;
    // Unwrapped, the lines hold every character as drawn: rich-text tags gone, breaks split off.
    for (const Platform::UI::Text::Line& line : label.Layout(0)) {
        for (const Platform::UI::TextRun& run : line.runs) {
            for (const char byte : run.text) {
                const auto unit = static_cast<unsigned char>(byte);
                characters += (unit & 0xC0) != 0x80 && unit != ' ' ? 1 : 0;
            }
        }
    }
    const std::size_t glyphs = label.Glyphs().size();
    if (glyphs != characters) {
        return std::to_string(characters - glyphs) + " of " + std::to_string(characters) +
               " characters dropped at size " + std::to_string(label.AppliedFontSize());
    }
    const Platform::Engine::Rect box = drawn.LastRect();
    for (const Platform::UI::GlyphPlacement& glyph : label.Glyphs()) {
        if (glyph.rect.x < box.x - 0.5f || glyph.rect.x + glyph.rect.width > box.x + box.width + 0.5f ||
            glyph.rect.y < box.y - 0.5f || glyph.rect.y + glyph.rect.height > box.y + box.height + 0.5f) {
            return "a character lies outside the " + std::to_string(static_cast<int>(box.width)) + "x" +
                   std::to_string(static_cast<int>(box.height)) + " box at size " +
                   std::to_string(label.AppliedFontSize());
        }
    }
    return {};
}

// What a walk reads of a label: its text, which the player must be able to read whole where it is
// shown; a label that cuts it short fails the walk that read it.
inline const std::string& Read(const Platform::UI::Text& label) {
    if (const std::string cut = CutShort(label); !cut.empty()) {
        ADD_FAILURE() << LabelPath(label.GetGameObject()) << " \"" << label.GetText() << "\": " << cut;
    }
    return label.GetText();
}

// As above for a label that may be missing: a missing one reads as empty.
inline std::string Read(const Platform::UI::Text* label) {
    return label == nullptr ? std::string() : Read(*label);
}

}  // namespace VRDA::EndToEnd
