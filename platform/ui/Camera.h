#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform::UI {

// An orthographic camera: its object's position is the centre of the view, the orthographic
// size is half the view's height in world units (the view has the reference screen's aspect),
// and the object's rotation about z rolls the view. Screen points are window pixels through
// the letterboxed reference screen; z carries the world z through unchanged.
class Camera : public Engine::Component {
public:
    float OrthographicSize() const noexcept { return m_orthographicSize; }
    void SetOrthographicSize(float size);

    Engine::Vector3 WorldToScreenPoint(Engine::Vector3 world) const;
    Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 screen) const;

    // The first enabled camera that is active, or null.
    static Camera* Main();

private:
    float m_orthographicSize = 540;
};

}  // namespace Platform::UI
