/*
 * Drives the HP slider from a ratio and moves the top image to the right end of the gauge's fill.
 */
#include "ui/scene/common/battle/HPGauge.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "ui/scene/common/battle/HPGaugeImage.h"

namespace VRDA::UI::Scene::Common::Battle {

void HPGauge::UpdateUI(float value) {
    // NaN needs its own test because std::clamp would hand it back unchanged: both of its
    // comparisons are false for NaN.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (m_parts.slider) {
        m_parts.slider->SetValue(clamped);
    }
    if (!m_parts.gaugeImage || !m_parts.topImage) {
        return;
    }
    const Platform::Engine::Transform& fill = m_parts.gaugeImage->GetTransform();
    const Platform::Engine::RectTransform* fillRect = m_parts.gaugeImage->GetRectTransform();
    const float width = fillRect ? fillRect->GetRect().width : 0;
    Platform::Engine::Transform& top = m_parts.topImage->GetTransform();
    // Half the width is added to the fill's own x, which reaches its right edge when the pivot is
    // centred: x -50 and width 200 give 50.
    top.SetLocalPosition({fill.LocalPosition().x + width * 0.5f, top.LocalPosition().y, 0});
}

void HPGauge::SetActive(bool isActive) {
    if (m_parts.gaugeImage) {
        m_parts.gaugeImage->GetGameObject().SetActive(isActive);
    }
    if (m_parts.topImage) {
        m_parts.topImage->GetGameObject().SetActive(isActive);
    }
}

}  // namespace VRDA::UI::Scene::Common::Battle
