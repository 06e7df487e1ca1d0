#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/PointerSpace.h"

namespace Platform::UI {

class Camera;

// On a canvas drawn through a world camera (Canvas::SetWorldCamera): pointer hits on its tree are
// mapped back through that camera, so that taps follow the tree when the camera rolls it. The
// engine's pointer input knows no canvas, hence a component of its own beside the canvas. Without an
// active camera the tree is hit as any canvas is.
class CanvasCamera : public Engine::Component, public Engine::IPointerSpace {
public:
    // The canvas's world camera; null without one or while it is not active and enabled.
    UI::Camera* Camera() const;

    Engine::Vector2 ToTreePoint(Engine::Vector2 screen) const override;
};

}  // namespace Platform::UI
