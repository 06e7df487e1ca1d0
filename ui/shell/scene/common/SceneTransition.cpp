/*
 * Fades a full cover in and out by changing the alpha of a canvas group, one step per frame. Close
 * ends opaque with the object still active, and Open clears the cover and then deactivates it, so
 * IsActive stays true between the two.
 */
#include "ui/shell/scene/common/SceneTransition.h"

#include <algorithm>

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Common {

using Platform::Task;
using Platform::Engine::LoopTiming;

Task<void> SceneTransition::Open(float duration) {
    const Platform::Engine::WeakRef<SceneTransition> self(this);
    GetGameObject().SetActive(true);
    // A zero duration skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Platform::Engine::Time::UnscaledDeltaTime();
        // With a duration of 0.5, an elapsed 0.1 gives alpha 0.8. The clamp holds an overshoot
        // such as 0.52 at alpha 0.
        self->SetOpacity(1 - std::clamp(elapsed / duration, 0.0f, 1.0f));
        auto frame = Platform::Engine::NextFrame(LoopTiming::EndOfFrame);
        co_await frame;
    }
    // A colour given through SetColor lasts until this point; the next fade starts from black
    // again.
    self->SetColor(Platform::UI::Color::Black());
    self->GetGameObject().SetActive(false);
}

Task<void> SceneTransition::Close(float duration) {
    const Platform::Engine::WeakRef<SceneTransition> self(this);
    GetGameObject().SetActive(true);
    for (float elapsed = 0; elapsed < duration;) {
        // Unscaled time keeps the fade at its real length when game time is slowed or paused.
        elapsed += Platform::Engine::Time::UnscaledDeltaTime();
        self->SetOpacity(std::clamp(elapsed / duration, 0.0f, 1.0f));
        auto frame = Platform::Engine::NextFrame(LoopTiming::EndOfFrame);
        co_await frame;
    }
}

void SceneTransition::SetColor(Platform::UI::Color color) {
    if (m_parts.fadeImage) {
        m_parts.fadeImage->SetColor(color);
    }
}

bool SceneTransition::IsActive() const {
    return GetGameObject().ActiveSelf();
}

void SceneTransition::SetOpacity(float alpha) {
    if (m_parts.canvasGroup) {
        m_parts.canvasGroup->SetAlpha(alpha);
    }
}

}  // namespace VRDA::UI::Scene::Common
