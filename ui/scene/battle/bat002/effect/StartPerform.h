#pragma once

#include <array>
#include <optional>
#include <string>

#include "infrastructure/data/fight/PerformSerif.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform::Animation {
class Animator;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI
namespace VRDA::Infrastructure::Data::Fight {
class FightData;
}

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

class EffectManager;

// The versus performance before the fight: both teams' pictures and names, then each side's line
// typed out with its voice. A tap hurries each step on; the skip button ends it.
class StartPerform : public Platform::Engine::Component {
public:
    static constexpr const char* VS_EFFECT_ANIME_NAME = "effect";
    static constexpr const char* BG_EFFECT_ANIME_NAME = "ssp1";
    static constexpr const char* FIGHTER_ENTER_ANIME_NAME = "fighter_enter";
    static constexpr const char* PLAYER_SERIF_ENTER_ANIME_NAME = "player_serif_enter";
    static constexpr const char* ENEMY_SERIF_ENTER_ANIME_NAME = "enemy_serif_enter";
    static constexpr float SERIF_WAIT_DURATION = 3.0f;
    static constexpr float WAIT_DISPLAY_CHARACTER_DURATION = 0.03f;
    static constexpr float SERIF_LINE_HEIGHT = 50;
    static constexpr int SERIF_MAX_LINE_LIMIT = 3;

    struct Parts {
        Platform::Animation::Animator* animator = nullptr;
        std::array<Platform::UI::Image*, 3> playerFighterImages{};
        std::array<Platform::UI::Image*, 3> enemyFighterImages{};
        Platform::Engine::GameObject* vsRoot = nullptr;
        Platform::Engine::GameObject* bgRoot = nullptr;
        Platform::UI::Text* playerName = nullptr;
        Platform::UI::Text* playerSerif = nullptr;
        Platform::UI::Text* enemyName = nullptr;
        Platform::UI::Text* enemySerif = nullptr;
    };
    // Also wires the animator's end event to OnFinishAnime.
    void SetParts(const Parts& parts);
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Engine::Routine Play(EffectManager* effectManager,
                                   const Infrastructure::Data::Fight::FightData* fightData);
    Platform::Engine::Routine ShowMessage(EffectManager* effectManager, Platform::UI::Text* text,
                                          std::string message, std::string voiceId);
    void PlayFighterEnterAnime();
    void PlayPlayerSerifEnterAnime();
    void PlayEnemySerifEnterAnime();

    // Animator state event at the end of each entry state.
    void OnFinishAnime() noexcept { m_isPlayingAnime = false; }
    // The full-screen tap area.
    void OnClickScreen() noexcept { m_isTapScreen = true; }

    bool IsPlayingAnime() const noexcept { return m_isPlayingAnime; }

private:
    void PlayEnter(const char* state);
    // Until the entry has finished or the screen was tapped (or skip, when it counts).
    Platform::Engine::Routine WaitEnter(EffectManager* effectManager, bool withSkip);

    Parts m_parts;
    std::optional<Infrastructure::Data::Fight::PerformSerif> m_performSerif;
    bool m_isPlayingAnime = false;
    bool m_isTapScreen = false;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
