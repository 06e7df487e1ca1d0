/*
 * Converts points between world units and window pixels, both ways by going through the reference
 * screen. ScreenToWorldPoint takes the steps of WorldToScreenPoint backwards, so a change to the
 * offset, roll or scale in one must be mirrored in the other. The lookups scan the cameras anew on
 * each call.
 */
#include "platform/ui/Camera.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace Platform::UI {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

void Camera::SetOrthographicSize(float size) {
    // The negated test refuses NaN as well as zero and negative sizes; WorldToScreenPoint divides
    // by this value.
    if (!(size > 0)) {
        throw ArgumentOutOfRangeException("The orthographic size must be positive.");
    }
    m_orthographicSize = size;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Engine::Transform& transform = GetTransform();
    const Quaternion roll = Quaternion::AngleAxis(ViewRoll(), {0, 0, 1});
    const Vector3 view = roll.Inverse() * (world - transform.Position());
    // The default size of 540 gives 1080 / 2 / 540 = 1 reference unit per world unit; a size of
    // 270 gives 2.
    const float unitsPerWorld = Canvas::REFERENCE_HEIGHT / 2 / m_orthographicSize;
    const Vector2 reference = Vector2(view.x, view.y) * unitsPerWorld + Canvas::ReferenceSize() * 0.5f;
    const Vector2 pixels = Screen::ReferenceToScreen(reference);
    return {pixels.x, pixels.y, world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Engine::Transform& transform = GetTransform();
    const Quaternion roll = Quaternion::AngleAxis(ViewRoll(), {0, 0, 1});
    const Vector2 reference = Screen::ScreenToReference({screen.x, screen.y});
    const float worldPerUnit = 2 * m_orthographicSize / Canvas::REFERENCE_HEIGHT;
    const Vector2 view = (reference - Canvas::ReferenceSize() * 0.5f) * worldPerUnit;
    Vector3 world = transform.Position() + roll * Vector3(view.x, view.y, 0);
    // Replaces the camera's own z, which the sum above brought in.
    world.z = screen.z;
    return world;
}

float Camera::ViewRoll() const {
    return GetTransform().EulerAngles().z + m_roll;
}

Camera* Camera::Find(std::string_view objectName) {
    for (Camera* camera : Engine::GameObject::FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled() && camera->GetGameObject().Name() == objectName)
            return camera;
    }
    return nullptr;
}

Camera* Camera::Main() {
    for (Camera* camera : Engine::GameObject::FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled())
            return camera;
    }
    return nullptr;
}

}  // namespace Platform::UI
