/*
 * Maps a pointer's reference point into the world of the canvas's camera. The point is turned into
 * window pixels first, because ScreenToWorldPoint starts from pixels; without a usable camera it
 * comes back unchanged.
 */
#include "platform/ui/CanvasCamera.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace Platform::UI {

UI::Camera* CanvasCamera::Camera() const {
    UI::Camera* camera = Canvas::CameraOf(GetGameObject());
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

Engine::Vector2 CanvasCamera::ToTreePoint(Engine::Vector2 screen) const {
    const UI::Camera* camera = Camera();
    if (!camera)
        return screen;
    const Engine::Vector2 pixels = Screen::ReferenceToScreen(screen);
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pixels.x, pixels.y, 0});
    return {world.x, world.y};
}

}  // namespace Platform::UI
