/*
 * Fades a main canvas group and a list of others together by stepping their alpha each frame.
 * FadeIn and FadeOut switch the objects on first, run PlayFade, and set interactability only once
 * the fade is over.
 */
#include "ui/scene/battle/bat002/effect/Fade.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

// Null canvases are skipped, so a Fade with nothing assigned still runs for its full duration.
template <class F>
void Fade::ForEach(F&& f) const {
    if (m_parts.canvas != nullptr)
        f(*m_parts.canvas);
    for (Platform::UI::CanvasGroup* canvas : m_parts.otherCanvasList) {
        if (canvas != nullptr)
            f(*canvas);
    }
}

Platform::Engine::Routine Fade::FadeIn(float duration) {
    ForEach([](Platform::UI::CanvasGroup& canvas) { canvas.GetGameObject().SetActive(true); });
    co_yield PlayFade(0, 1, duration);
    ForEach([](Platform::UI::CanvasGroup& canvas) { canvas.SetInteractable(true); });
}

// Starts from alpha 1 whatever the current value, so fading out something already transparent
// shows it again first.
Platform::Engine::Routine Fade::FadeOut(float duration, bool isActive) {
    ForEach([](Platform::UI::CanvasGroup& canvas) { canvas.GetGameObject().SetActive(true); });
    co_yield PlayFade(1, 0, duration);
    ForEach([isActive](Platform::UI::CanvasGroup& canvas) {
        canvas.GetGameObject().SetActive(isActive);
        canvas.SetInteractable(false);
    });
}

Platform::Engine::Routine Fade::PlayFade(float from, float to, float duration) {
    ForEach([from](Platform::UI::CanvasGroup& canvas) { canvas.SetAlpha(from); });
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Platform::Engine::Time::DeltaTime();
        // Clamped because the last frame usually overshoots: 0.25 s into a 0.2 s fade gives 1, not
        // 1.25.
        const float ratio = std::clamp(elapsed / duration, 0.0f, 1.0f);
        ForEach([&](Platform::UI::CanvasGroup& canvas) { canvas.SetAlpha(from + (to - from) * ratio); });
        co_yield Platform::Engine::Wait::NextFrame();
    }
    // With duration 0 the loop, and its division, is skipped and this line alone sets the target.
    ForEach([to](Platform::UI::CanvasGroup& canvas) { canvas.SetAlpha(to); });
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
