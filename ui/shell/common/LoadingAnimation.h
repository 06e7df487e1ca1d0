#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Common {

// The loading indicator of the overlay: shown only while its animated object is active and its
// own canvas group is opaque, so a screen can hide it for a while without switching it off.
class LoadingAnimation : public Platform::Engine::Component {
public:
    explicit LoadingAnimation(Platform::Engine::GameObject* animationObject)
        : m_animationObject(animationObject) {}

    void SetActive(bool isActive);
    // Full opacity when isDisp, none otherwise; nothing without a canvas group on this object.
    void SetAlpha(bool isDisp);

    Platform::Engine::GameObject* AnimationObject() const noexcept { return m_animationObject; }

protected:
    void Awake() override;

private:
    Platform::Engine::GameObject* m_animationObject;
};

}  // namespace VRDA::UI::Common
