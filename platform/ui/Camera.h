#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform::UI {

// An orthographic camera: its object's position is the centre of the view, the orthographic
// size is half the view's height in world units (the view has the reference screen's aspect),
// and the object's rotation about z plus the camera's own roll angle rolls the view. Screen points are window
// pixels through the letterboxed reference screen; z carries the world z through unchanged.
class Camera : public Engine::Component {
public:
    float OrthographicSize() const noexcept { return m_orthographicSize; }
    void SetOrthographicSize(float size);

    // Degrees counter-clockwise, added to the object's rotation about z.
    float Roll() const noexcept { return m_roll; }
    void SetRoll(float degrees) noexcept { m_roll = degrees; }

    Engine::Vector3 WorldToScreenPoint(Engine::Vector3 world) const;
    Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 screen) const;

    // The first enabled camera that is active, or null.
    static Camera* Main();
    // The first enabled, active camera whose object carries that name, or null.
    static Camera* Find(std::string_view objectName);

private:
    float ViewRoll() const;

    float m_orthographicSize = 540;
    float m_roll = 0;
};

}  // namespace Platform::UI
