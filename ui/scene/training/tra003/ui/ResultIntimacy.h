#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Animation {
class SkeletonGraphic;
}
namespace Platform::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Training::TRA003::UI {

// A fighter's friendship gain: it fades in over its light and then bobs until the screen ends.
class ResultIntimacy : public Platform::Engine::Component {
public:
    static constexpr float SHOW_CLOSENESS_DURATION = 0.5f;
    static constexpr const char* EFFECT_ANIM_NAME = "light_basic01";
    static constexpr float EFFECT_START_Y = -50;
    static constexpr float HEART_AMPLITUDE = 10;
    static constexpr float HEART_PERIOD = 2;

    struct Parts {
        Platform::UI::Text* intimacyText = nullptr;
        Platform::UI::Text* bonusText = nullptr;
        Platform::UI::Image* bonusImage = nullptr;
        Platform::Animation::SkeletonGraphic* effect = nullptr;
        Platform::UI::CanvasGroup* canvasGroup = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(std::int32_t intimacy, std::int32_t bonusIntimacy);
    Platform::Engine::OwnedTask<void> Show();
    // Without end: the bob lasts as long as the widget.
    Platform::Engine::OwnedTask<void> PlayHeartAnimation();

private:
    Parts m_parts;
    float m_originY = 0;
};

}  // namespace VRDA::UI::Scene::Training::TRA003::UI
