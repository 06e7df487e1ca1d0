/*
 * Animates a rank bar by splitting a gain into fills that each stay within one bar, with a
 * callback and an overlay flash between them. AnimaionAddValue plans the pieces, AnimaionValue
 * moves the bar through SetValue, and OnFullGauge plays the flash with the duration stored
 * beforehand.
 */
#include "ui/scene/training/tra003/ui/RankGauge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/scene/common/ScaledMotion.h"

namespace VRDA::UI::Scene::Training::TRA003::UI {

// The value is kept even without an image, since AnimaionAddValue starts from it. It is not
// clamped here.
void RankGauge::SetValue(float value) {
    m_value = value;
    if (m_parts.gaugeImage)
        m_parts.gaugeImage->GetGameObject().GetTransform().SetLocalScale({value, 1, 1});
}

Platform::Engine::OwnedTask<void> RankGauge::AnimaionValue(float startValue, float endValue, float second) {
    // The time scales with the distance, so the speed is constant: 0.25 to 0.75 at 1 second per
    // bar takes 0.5 seconds.
    const float duration = second * (endValue - startValue);
    Platform::Engine::OwnedTask<void> move =
        Common::Tween(*this, duration, [this, startValue, endValue, duration](float t) {
            SetValue(startValue + (endValue - startValue) * std::min(1.0f, t / duration));
        });
    co_await move;
}

Platform::Engine::OwnedTask<void> RankGauge::AnimaionAddValue(float plusValue, float second,
                                                              float fullGaugeSecond, bool isSetNewLevelZero,
                                                              std::function<void()> onFullGauge) {
    const float s = m_value;
    m_fullGaugeAnimDuration = fullGaugeSecond;
    // The comparison is strict, so a gain that lands exactly on 1 counts as a full bar: 0.5 plus
    // 0.5 flashes and then resets to 0.
    if (plusValue < 1 - s) {
        Platform::Engine::OwnedTask<void> fill = AnimaionValue(s, std::fmod(s + plusValue, 1.0f), second);
        co_await fill;
        co_return;
    }
    float rest = plusValue - (1 - s);
    {
        Platform::Engine::OwnedTask<void> fill = AnimaionValue(s, 1, second);
        co_await fill;
    }
    // Runs before the flash is awaited, so the listener reacts as the flash begins.
    if (onFullGauge)
        onFullGauge();
    {
        Platform::Engine::OwnedTask<void> flash = OnFullGauge();
        co_await flash;
    }
    if (rest <= 0) {
        SetValue(0);
        co_return;
    }
    // A rest of 1.5 becomes a full bar with a flash, then a fill to 0.5 that stays.
    while (rest > 0) {
        const float add = rest - 1 >= 0 ? 1.0f : rest;
        rest -= add;
        Platform::Engine::OwnedTask<void> fill = AnimaionValue(0, add, second);
        co_await fill;
        // With isSetNewLevelZero a last piece below 1 is also treated as full, so it flashes and
        // the bar ends at 0.
        if (add >= 1 || isSetNewLevelZero) {
            if (onFullGauge)
                onFullGauge();
            Platform::Engine::OwnedTask<void> flash = OnFullGauge();
            co_await flash;
            SetValue(0);
        }
    }
}

// Fades in and then out, each for the stored duration, so 0.1 gives a flash of 0.2 seconds.
// Without an overlay the tweens still run and the timing stays the same.
Platform::Engine::OwnedTask<void> RankGauge::OnFullGauge() {
    Platform::UI::CanvasGroup* overlay = m_parts.gaugeMax;
    const float duration = m_fullGaugeAnimDuration;
    auto alpha = [overlay](float a) {
        if (overlay)
            overlay->SetAlpha(a);
    };
    alpha(0);
    {
        Platform::Engine::OwnedTask<void> in = Common::Tween(
            *this, duration, [alpha, duration](float t) { alpha(Common::Progress(t, duration)); });
        co_await in;
    }
    alpha(1);
    {
        Platform::Engine::OwnedTask<void> out = Common::Tween(
            *this, duration, [alpha, duration](float t) { alpha(1 - Common::Progress(t, duration)); });
        co_await out;
    }
    alpha(0);
}

}  // namespace VRDA::UI::Scene::Training::TRA003::UI
