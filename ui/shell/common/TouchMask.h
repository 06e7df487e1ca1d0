#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Common {

// A full-screen mask of the overlay that swallows every touch while it is shown.
class TouchMask : public Platform::Engine::Component {
public:
    explicit TouchMask(Platform::Engine::GameObject* maskObject) : m_maskObject(maskObject) {}

    void SetActive(bool isActive);

    Platform::Engine::GameObject* MaskObject() const noexcept { return m_maskObject; }

protected:
    void Awake() override;

private:
    Platform::Engine::GameObject* m_maskObject;
};

}  // namespace VRDA::UI::Common
