#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/fight/AttackResult.h"
#include "infrastructure/data/fight/FighterResourceData.h"
#include "platform/core/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform::Animation {
class Animator;
class SkeletonGraphic;
}  // namespace Platform::Animation
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Battle::BAT002::UI {

// The full-width cut-in of a skill, with a line effect on the attacker's side. It ends with its
// animator's end event, or within the state's length and a second when content lacks it.
class SPCutInLayer : public Platform::Engine::Component {
public:
    using Position = Domain::Fight::Position::IType;
    using SkillNumber = Domain::Fight::SkillNumber::IType;
    using SpAttackData = Infrastructure::Data::Fight::FighterResourceData::SpAttackData;
    using SpAttackDataMap = Platform::OrderedMap<Position, Infrastructure::Data::List<SpAttackData>>;

    static constexpr const char* PLAYER_ANIME_NAME = "player_cutin";
    static constexpr const char* ENEMY_ANIME_NAME = "enemy_cutin";
    static constexpr const char* LINE_ANIME_NAME = "ssp1";

    struct Parts {
        Platform::Animation::Animator* animator = nullptr;
        Platform::UI::Image* playerFighterImage = nullptr;
        Platform::UI::Image* playerNameImage = nullptr;
        Platform::UI::Image* enemyFighterImage = nullptr;
        Platform::UI::Image* enemyNameImage = nullptr;
        Platform::Engine::GameObject* playerLineRoot = nullptr;
        Platform::Engine::GameObject* enemyLineRoot = nullptr;
    };
    // Also wires the animator's end event to OnFinishAnime.
    void SetParts(const Parts& parts);

    // Makes the two line effects.
    void Init();
    void SetSpAttackResourceMap(SpAttackDataMap spAttackDataMap) {
        m_spAttackDataMap = std::move(spAttackDataMap);
    }
    Platform::Engine::Routine Play(Domain::Fight::AttackResult attackResult, SpAttackData spAttackData);
    void SetInfo(Position position, SkillNumber skillNumber);
    void OnFinishAnime() noexcept { m_isPlayingAnime = false; }

    bool IsPlayingAnime() const noexcept { return m_isPlayingAnime; }
    Platform::Animation::SkeletonGraphic* LineEffect(bool isPlayer) const noexcept {
        return isPlayer ? m_playerLineEffect : m_enemyLineEffect;
    }

private:
    void ShowSide(bool isPlayer, const SpAttackData& data);

    Parts m_parts;
    Platform::Animation::SkeletonGraphic* m_playerLineEffect = nullptr;
    Platform::Animation::SkeletonGraphic* m_enemyLineEffect = nullptr;
    bool m_isPlayer = true;
    bool m_isPlayingAnime = false;
    std::string m_spAttackVoiceResourceId;
    SpAttackDataMap m_spAttackDataMap;
};

// The cut-in of an sp skill with a background effect of the fighter's own; it ends when both
// its animator (by its end event) and the background effect are done, each also within a bound.
class SSPCutInLayer : public Platform::Engine::Component {
public:
    using SspAttackData = Infrastructure::Data::Fight::FighterResourceData::SspAttackData;

    static constexpr const char* CUTIN_PLAYER_ANIME_NAME = "cutin_player";
    static constexpr const char* CUTIN_ENEMY_ANIME_NAME = "cutin_enemy";

    struct Parts {
        Platform::Animation::Animator* animator = nullptr;
        Platform::UI::Image* fighterImage = nullptr;
        Platform::UI::Text* skillName = nullptr;
        Platform::Engine::GameObject* bgRootTransform = nullptr;
        Platform::Engine::GameObject* playerSkillObject = nullptr;
        Platform::Engine::GameObject* enemySkillObject = nullptr;
    };
    // Also wires the animator's events to OnPlayBgEffect and OnFinishAnime.
    void SetParts(const Parts& parts);
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Engine::Routine Play(Domain::Fight::AttackResult result, SspAttackData sspAttackData);
    void OnPlayBgEffect();
    void OnFinishAnime();

    bool IsPlayingAnime() const noexcept { return m_isPlayingAnime; }
    bool IsPlayingBgEffect() const noexcept { return m_isPlayingBgEffect; }
    Platform::Animation::SkeletonGraphic* BgEffect() const noexcept { return m_bgEffect; }

private:
    Parts m_parts;
    Platform::Animation::SkeletonGraphic* m_bgEffect = nullptr;
    bool m_isPlayingAnime = false;
    bool m_isPlayingBgEffect = false;
    std::optional<SspAttackData> m_sspAttackData;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
