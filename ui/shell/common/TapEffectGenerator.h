#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform::UI {
class Camera;
}

namespace VRDA::UI::Common {

// Plays a short effect where a finger first touches the screen.
class TapEffectGenerator : public Platform::Engine::Component {
public:
    static constexpr float EFFECT_LIFE_TIME = 2.5f;

    // The template's values: the camera that renders the effects and the two effect templates
    // by name (an empty name: no such effect).
    struct Parts {
        Platform::UI::Camera* camera = nullptr;
        std::string normalEffect{};
        std::string heartEffect{};
    };

    explicit TapEffectGenerator(Parts parts);

    void ChangeNormalEffect();
    void ChangeHeartEffect();
    // The local rotation of the effect camera, in degrees.
    void SetEulerAngles(float x, float y, float z);
    // Creates the current effect at a screen position (pixels; z is carried through).
    void CreateEffect(Platform::Engine::Vector3 position);

    const std::string& CurrentEffect() const noexcept { return m_currentEffect; }
    Platform::UI::Camera* Camera() const noexcept { return m_parts.camera; }

protected:
    void Update() override;

private:
    Parts m_parts;
    std::string m_currentEffect;
};

}  // namespace VRDA::UI::Common
