#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform::UI {
class CanvasGroup;
}

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

// Fades one canvas group and those listed with it alike, in game time: the black backdrop of a
// sp skill, the battle controls, the white screen and the white flash.
class Fade : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::CanvasGroup* canvas = nullptr;
        std::vector<Platform::UI::CanvasGroup*> otherCanvasList{};
    };
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Shown, from transparent to opaque, then interactable.
    Platform::Engine::Routine FadeIn(float duration);
    // Always from full opacity; afterwards active exactly when isActive, never interactable.
    Platform::Engine::Routine FadeOut(float duration, bool isActive);
    // A duration of 0 jumps to `to` without waiting a frame.
    Platform::Engine::Routine PlayFade(float from, float to, float duration);

private:
    template <class F>
    void ForEach(F&& f) const;

    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
