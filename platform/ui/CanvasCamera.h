#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/PointerSpace.h"

namespace Platform::UI {

class Camera;

// On a root canvas: its tree is drawn through the camera named here, its reference units taken as
// that camera's world, and pointer hits on it are mapped back through the camera, so that rolling the
// camera turns the whole tree on screen. Without an active camera the tree is drawn and hit as any
// canvas is.
class CanvasCamera : public Engine::Component, public Engine::IPointerSpace {
public:
    explicit CanvasCamera(UI::Camera* camera) : m_camera(camera) {}

    // Null once the camera is gone or while it is not active and enabled.
    UI::Camera* Camera() const;
    void SetCamera(UI::Camera* camera) noexcept { m_camera = camera; }

    Engine::Vector2 ToTreePoint(Engine::Vector2 screen) const override;

private:
    Engine::WeakRef<UI::Camera> m_camera;
};

}  // namespace Platform::UI
