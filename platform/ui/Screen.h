#pragma once

#include <optional>

#include "platform/engine/Math.h"

namespace Platform::UI {

// The window in pixels (origin bottom-left) and the part of it clear of notches and rounded
// corners. The renderer sets the size; a desktop's safe area is the whole screen, and tests
// set one of their own.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static Engine::Rect SafeArea();
    // None: the whole screen.
    static void SetSafeArea(std::optional<Engine::Rect> area);

    // The letterboxed reference screen (1920x1080 units) inside the window: the scale from
    // units to pixels and the pixel offset of its bottom-left corner.
    static float ReferenceScale();
    static Engine::Vector2 ReferenceOffset();
    static Engine::Vector2 ScreenToReference(Engine::Vector2 pixels);
    static Engine::Vector2 ReferenceToScreen(Engine::Vector2 units);
};

}  // namespace Platform::UI
