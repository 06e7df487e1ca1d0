/*
 * Keeps the window size and safe area in one shared state and converts between window pixels and
 * reference units. The scale is the smaller of the two axis ratios, and the offset centres the
 * scaled reference screen in the window. Both are computed on demand, so conversions follow the
 * latest SetSize.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/ui/Canvas.h"

namespace Platform::UI {

namespace {
struct State {
    int width = static_cast<int>(Canvas::REFERENCE_WIDTH);
    int height = static_cast<int>(Canvas::REFERENCE_HEIGHT);
    std::optional<Engine::Rect> safeArea;
};
State& Current() {
    static State state;
    return state;
}
}  // namespace

int Screen::Width() {
    return Current().width;
}
int Screen::Height() {
    return Current().height;
}

void Screen::SetSize(int width, int height) {
    // A zero size would make the scale 0, and ScreenToReference divides by it.
    if (width <= 0 || height <= 0) {
        throw ArgumentOutOfRangeException("A screen has a positive size.");
    }
    Current().width = width;
    Current().height = height;
}

Engine::Rect Screen::SafeArea() {
    // Without an area of its own the answer follows later size changes; an area once set stays as
    // given.
    const State& state = Current();
    return state.safeArea.value_or(
        Engine::Rect(0, 0, static_cast<float>(state.width), static_cast<float>(state.height)));
}

void Screen::SetSafeArea(std::optional<Engine::Rect> area) {
    Current().safeArea = area;
}

float Screen::ReferenceScale() {
    return std::min(static_cast<float>(Width()) / Canvas::REFERENCE_WIDTH,
                    static_cast<float>(Height()) / Canvas::REFERENCE_HEIGHT);
}

Engine::Vector2 Screen::ReferenceOffset() {
    // A 2400x1080 window has ratios 1.25 and 1, so the scale is 1 and the offset (240, 0).
    const float scale = ReferenceScale();
    return {(static_cast<float>(Width()) - Canvas::REFERENCE_WIDTH * scale) / 2,
            (static_cast<float>(Height()) - Canvas::REFERENCE_HEIGHT * scale) / 2};
}

Engine::Vector2 Screen::ScreenToReference(Engine::Vector2 pixels) {
    // The offset is in pixels, so it comes off before the division; ReferenceToScreen undoes the
    // steps in reverse order.
    return (pixels - ReferenceOffset()) / ReferenceScale();
}

Engine::Vector2 Screen::ReferenceToScreen(Engine::Vector2 units) {
    return units * ReferenceScale() + ReferenceOffset();
}

}  // namespace Platform::UI
