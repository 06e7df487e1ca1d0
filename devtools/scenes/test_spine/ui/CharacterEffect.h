#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace VRDA::UI::Scene::Story::STO006::UI {
class EffectPanel;
}

namespace VRDA::UI::Scene::Test_Spine::UI {

// The viewer's particle effects, made by the novel player's effect panel.
class CharacterEffect final : public Platform::Engine::Component {
public:
    void SetEffectPanel(Story::STO006::UI::EffectPanel* panel) noexcept { m_effectPanel = panel; }

    // Nothing is shown for a number without an effect template.
    void Play(std::int32_t effectId);

private:
    Story::STO006::UI::EffectPanel* m_effectPanel = nullptr;
};

}  // namespace VRDA::UI::Scene::Test_Spine::UI
