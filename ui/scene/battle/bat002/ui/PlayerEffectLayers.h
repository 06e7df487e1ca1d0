#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class FighterSerif;

namespace Platform::Animation {
class Animator;
}

namespace VRDA::UI::Scene::Battle::BAT002::UI {

class FighterStatusView;

// The ring over a panel whose yell gauge became full; it hides itself at its animation's end.
class YellMaxCirlceEffect : public Platform::Engine::Component {
public:
    // Wires the animator's end event to OnFinishAnime.
    void SetAnimator(Platform::Animation::Animator* animator);
    void OnFinishAnime();
};

// Shows a fighter's yell line with its voice.
class PlayerSerifEffectLayer : public Platform::Engine::Component {
public:
    // Element i for the player's position of value i.
    void SetFighterSerif(const std::array<FighterSerif*, 3>& serifs) noexcept { m_fighterSerif = serifs; }

    // A fighter without yell lines shows none and plays no voice.
    Platform::Engine::Routine PlaySerif(FighterStatusView* fighter, int fighterIndex);

private:
    bool AnyLineShown() const;

    std::array<FighterSerif*, 3> m_fighterSerif{};
};

// Dims the screen and lifts a fighter's panel above it for a second of real time; the dimming
// takes every tap meanwhile, the pause button's among them.
class PlayerYellMaxEffectLayer : public Platform::Engine::Component {
public:
    static constexpr int YELL_MAX_EFFECT_DELAY = 1000;

    struct Parts {
        Platform::Engine::GameObject* bgObject = nullptr;
        Platform::Engine::GameObject* playerTeamRoot = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Engine::Routine PlayYellMaxEffect(FighterStatusView* fighter);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
