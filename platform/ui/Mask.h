#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/PointerInput.h"

namespace Platform::UI {

// Clips the drawing of its object's children to its rectangle and refuses pointer hits on them
// outside it. Its own graphic is drawn only with ShowMaskGraphic.
class Mask : public Engine::Component, public Engine::IRaycastFilter {
public:
    bool ShowMaskGraphic() const noexcept { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool value) noexcept { m_showMaskGraphic = value; }

    float Width() const;
    // Resizes the rectangle horizontally with its current anchors.
    void SetWidth(float width);

    // The rectangle in world space (the bounds of its world corners).
    Engine::Rect WorldRect() const;
    bool IsRaycastLocationValid(Engine::Vector2 position) const override;

    // The intersection of the world rectangles of the enabled masks above the object (its own
    // mask does not clip itself), or none when nothing clips it. An empty intersection answers
    // a zero-sized rectangle.
    static std::optional<Engine::Rect> ClipRectOf(const Engine::GameObject& object);

private:
    bool m_showMaskGraphic = true;
};

}  // namespace Platform::UI
