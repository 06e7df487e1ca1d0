#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// Particle effects on the characters, in front of or behind them, kept per character so they go
// with it. The templates are built into the application.
class EffectPanel final : public NovelUiPanelBase {
public:
    static constexpr const char* LOAD_EFFECT_FILE_PATH = "Prefabs/Novel/novel_character_effect_{0:D3}";
    static constexpr std::int32_t EFFECT_MIND_CONTROL_DEFAULT = 5;
    static constexpr std::int32_t EFFECT_MIND_CONTROL_MEDIUM = 6;
    static constexpr std::int32_t EFFECT_MIND_CONTROL_LARGE = 7;
    // The animation a template in skeletal form plays once, for lack of a particle system.
    static constexpr const char* SKELETON_EFFECT_ANIMATION_NAME = "effect";

    void Init() override { Clear(); }

    // The effect made at the local position with that scale (1 for the mind-control effects, and
    // shrunk with the width on a screen narrower than 16:9), destroyed after its template's
    // duration; null when the template is missing.
    Platform::Engine::GameObject* CreateEffect(std::int32_t effectId, Platform::Engine::Vector3 position,
                                               Platform::Engine::Vector3 scale, float speed,
                                               std::int32_t characterId);
    // The seconds an effect made by CreateEffect lasts at speed 1.
    static float DurationOf(const Platform::Engine::GameObject& effect);
    void DestroyCharacterEffect(std::int32_t characterId);
    // Removes every effect shown.
    void Clear();

    const std::map<std::int32_t, std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>>>&
    Effects() const noexcept {
        return m_effectDictionary;
    }

private:
    const std::set<std::int32_t> m_noExpansionEffectId{EFFECT_MIND_CONTROL_DEFAULT,
                                                       EFFECT_MIND_CONTROL_MEDIUM, EFFECT_MIND_CONTROL_LARGE};
    std::map<std::int32_t, std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>>>
        m_effectDictionary;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
