#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::UI {
class CanvasGroup;
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Training::TRA003::UI {

// A horizontal bar that fills from 0 to 1 once per rank, flashes its full-gauge overlay each
// time it is full and starts again from 0. Its fill is the bar's horizontal scale.
class RankGauge : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Image* gaugeImage = nullptr;
        Platform::UI::CanvasGroup* gaugeMax = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    float Value() const noexcept { return m_value; }
    void SetValue(float value);
    // Moves the fill; second is the time of a whole bar.
    Platform::Engine::OwnedTask<void> AnimaionValue(float startValue, float endValue, float second);
    // Adds plusValue bars, running onFullGauge and the flash at each full bar.
    Platform::Engine::OwnedTask<void> AnimaionAddValue(float plusValue, float second, float fullGaugeSecond,
                                                       bool isSetNewLevelZero,
                                                       std::function<void()> onFullGauge);
    Platform::Engine::OwnedTask<void> OnFullGauge();

private:
    Parts m_parts;
    float m_value = 0;
    float m_fullGaugeAnimDuration = 0;
};

}  // namespace VRDA::UI::Scene::Training::TRA003::UI
