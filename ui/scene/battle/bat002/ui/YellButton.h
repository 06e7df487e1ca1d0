#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform::Animation {
class Animator;
class ParticleSystem;
}  // namespace Platform::Animation
namespace Platform::UI {
class Button;
}

namespace VRDA::UI::Scene::Battle::BAT002::UI::Menu {

// The yell button's tap feedback: a sound, the button's tap state and one tap effect per tap; the
// button rests again only once the last tap's effect has gone.
class YellButton : public Platform::Engine::Component {
public:
    static constexpr const char* NORMAL_ANIME_NAME = "restart";
    static constexpr const char* TAP_ANIME_NAME = "tap";
    static constexpr const char* TAP_EFFECT_ANIME_NAME = "effect";

    struct Parts {
        Platform::Animation::Animator* animator = nullptr;
        Platform::UI::Button* button = nullptr;
        Platform::Engine::GameObject* tapEffectRoot = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }

    void PlayTapEffect();
    Platform::Engine::Routine PlayEffect();
    Platform::Engine::Routine PlayButtonNormalAnime();
    void RegisterClickButtonEvent(std::function<void()> action);
    bool IsTapYellButton(bool isTapYellButton) noexcept { return m_isTapYellButton = isTapYellButton; }

    const std::vector<Platform::Engine::GameObject*>& PlayingEffects() const noexcept { return m_effects; }

protected:
    // Effects cut short with the button are taken away with it.
    void OnDisable() override;

private:
    void Remove(Platform::Engine::GameObject* effect);

    Parts m_parts;
    Platform::Engine::GameObject* m_playingEffectObject = nullptr;
    Platform::Engine::RoutineHandle m_buttonAnimeRoutine;
    bool m_isTapYellButton = true;
    std::vector<Platform::Engine::GameObject*> m_effects;
};

// The menu area with the yell button and its two particle effects.
class MenuGroup : public Platform::Engine::Component {
public:
    struct Parts {
        YellButton* yellButton = nullptr;
        Platform::Animation::ParticleSystem* yellButtonPraticle = nullptr;
        Platform::Animation::ParticleSystem* yellEffectPraticle = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void PlayYellEffect();
    void PlayYellButtonEffect();

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI::Menu
