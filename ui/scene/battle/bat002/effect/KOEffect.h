#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform::Animation {
class SkeletonGraphic;
}

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

class Fade;

// The knock-out presentation after the last action: the battle controls fade out, the emblem and
// the front layer play with their sounds, and the controls come back.
class KOEffect : public Platform::Engine::Component {
public:
    static constexpr const char* KO_FRONT_ANIME_NAME = "effect";
    static constexpr const char* KO_EFFECT_IN = "effect_in";
    static constexpr const char* KO_EFFECT_OUT = "effect_out";
    static constexpr float UI_FADE_DURATION = 0.2f;

    struct Parts {
        Platform::Engine::GameObject* koEffectRootTarget = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }

    // A call while one runs ends at once.
    Platform::Engine::Routine Play(Fade* uiFadeCanvas);
    Platform::Engine::Routine PlayKOFrontEffect(Platform::Animation::SkeletonGraphic* koFrontEffect);

    bool IsPlaying = false;

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
