#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Math.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

class SkeletonEffect;

// Animated screen effects, in front of or behind the characters.
class ScreenEffectPanel final : public NovelUiPanelBase {
public:
    struct Parts {
        Platform::Engine::GameObject* content = nullptr;
        std::string effectTemplate;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }

    void Init() override { Clear(); }
    void Clear();
    // Null when the template does not instantiate; the id is not used by the panel.
    SkeletonEffect* CreateEffect(std::int32_t effectId, Platform::Engine::Vector3 worldPosition,
                                 Platform::Engine::Vector3 scale);
    Platform::Engine::GameObject* Content() const noexcept { return m_parts.content; }
    // The world point at the middle of the panel, where a screen effect stands.
    Platform::Engine::Vector3 CentrePosition() const;

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
