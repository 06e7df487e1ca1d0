#include "ui/shell/common/TapEffectGenerator.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Common {

namespace {
// The splash screen plays no tap effects.
constexpr const char* SPLASH_SCENE = "SPL001";

// The root's scene; before a root exists (a screen tried on its own) the scene loaded now.
std::string CurrentScene() {
    if (const auto* root = Project::SceneRoot::I()) {
        return root->CurrentSceneName();
    }
    return Platform::Engine::SceneManager::GetActiveScene().Name();
}
}  // namespace

TapEffectGenerator::TapEffectGenerator(Parts parts)
    : m_parts(std::move(parts)), m_currentEffect(m_parts.normalEffect) {}

void TapEffectGenerator::ChangeNormalEffect() {
    m_currentEffect = m_parts.normalEffect;
}

void TapEffectGenerator::ChangeHeartEffect() {
    m_currentEffect = m_parts.heartEffect;
}

void TapEffectGenerator::SetEulerAngles(float x, float y, float z) {
    if (!m_parts.camera) {
        throw Platform::NullReferenceException("The tap effect has no camera.");
    }
    m_parts.camera->GetTransform().SetLocalEulerAngles({x, y, z});
}

void TapEffectGenerator::Update() {
    using Platform::Engine::PointerInput;
    if (PointerInput::TouchCount() > 0) {
        const Platform::Engine::Touch touch = PointerInput::GetTouch(0);
        if (touch.phase == Platform::Engine::TouchPhase::Began) {
            // Touches come in reference units and the effect is placed from screen pixels through its
            // camera: in a window of any other size than the reference one the ring landed away
            // from the finger, or off the screen.
            const Platform::Engine::Vector2 pixels = Platform::UI::Screen::ReferenceToScreen(touch.position);
            CreateEffect({pixels.x, pixels.y, 0});
        }
    }
}

void TapEffectGenerator::CreateEffect(Platform::Engine::Vector3 position) {
    if (CurrentScene() == SPLASH_SCENE || m_currentEffect.empty()) {
        return;
    }
    if (!m_parts.camera) {
        throw Platform::NullReferenceException("The tap effect has no camera.");
    }
    const Platform::Engine::Vector3 world = m_parts.camera->ScreenToWorldPoint(position);
    Platform::Engine::GameObject* effect =
        Platform::Engine::Templates::Instantiate(m_currentEffect, &GetGameObject(), true);
    effect->GetTransform().SetPosition(world);
    effect->GetTransform().SetRotation(Platform::Engine::Quaternion::Identity());
    Platform::Engine::Destroy(effect, EFFECT_LIFE_TIME);
}

}  // namespace VRDA::UI::Common
