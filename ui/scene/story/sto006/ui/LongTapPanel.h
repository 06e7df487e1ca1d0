#pragma once

#include "platform/engine/Math.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// Watches the first touch: a press that began on the picture area and is held more than two
// seconds is the fast forward the commands read. Presses on the letterbox bars never count.
class LongTapPanel final : public NovelUiPanelBase {
public:
    static constexpr float LONG_TAP_THRESHOLD_TIME = 2.0f;
    static constexpr float FAST_FORWARD_SPEED = 3.0f;
    // The layout's reference size.
    static constexpr float REFERENCE_WIDTH = 1920;
    static constexpr float REFERENCE_HEIGHT = 1080;

    // Shows the panel and takes the picture area from the screen's size in pixels.
    void Init() override;

    void EnableTap() noexcept { m_isEnable = true; }
    void DisableTap() noexcept { m_isEnable = false; }
    bool IsEnable() const noexcept { return m_isEnable; }
    bool IsLongTap() const noexcept { return m_isLongTap; }
    // Bounds included.
    bool IsTouchRange(Platform::Engine::Vector2 point) const noexcept;

    // The picture area of a screen of that size: the reference screen scaled to fit, centred.
    void SetRange(float screenWidth, float screenHeight) noexcept;
    Platform::Engine::Vector2 RangeMinimum() const noexcept { return m_rangeMinimum; }
    Platform::Engine::Vector2 RangeMaximum() const noexcept { return m_rangeMaximum; }

protected:
    void Update() override;

private:
    bool m_isLongTap = false;
    bool m_isTap = false;
    float m_tapTimer = 0;
    bool m_isEnable = false;
    Platform::Engine::Vector2 m_rangeMinimum{};
    Platform::Engine::Vector2 m_rangeMaximum{};
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
