#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class CanvasGroup;
}

namespace VRDA::UI::Scene::Battle::BAT002::UI {

// One damage number built from digit pictures, laid out from right to left and centred on its
// anchor; it waits, then rises and fades.
class DamageMessage : public Platform::Engine::Component {
public:
    static constexpr float FADE_OUT_MOVE_DELAY = 0.2f;
    static constexpr float FADE_OUT_MOVE_TIME = 0.3f;
    static constexpr float FADE_OUT_MOVE_DISTANCE = 80;
    static constexpr std::array<std::int32_t, 10> NUM_OFFSET{12, 23, 12, 12, 12, 12, 12, 12, 12, 12};
    static constexpr std::array<std::int32_t, 10> NUM_WIDTH{48, 31, 48, 48, 49, 48, 48, 47, 48, 48};

    struct Parts {
        std::array<std::shared_ptr<Platform::Assets::Sprite>, 10> damageSprites{};
        // Where the digits stand within the container.
        float digitY = 0;
        Platform::Engine::GameObject* root = nullptr;
        Platform::UI::CanvasGroup* canvas = nullptr;
    };
    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // A damage of 0 or more; no sign is drawn.
    void SetDamageValue(std::int32_t damage);
    Platform::Engine::Routine PlayFadeOutMove();
    void Destroy();

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
