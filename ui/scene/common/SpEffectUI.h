#pragma once

#include "infrastructure/data/card/SpEffectData.h"
#include "platform/engine/Component.h"

namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Common {

// One row of the special-effect list: name, description and the end of its validity.
class SpecialEffectUI final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Text* specialEffectName = nullptr;
        Platform::UI::Text* specialEffectDescription = nullptr;
        Platform::UI::Text* timeLimit = nullptr;
    };

    explicit SpecialEffectUI(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Setup(const Infrastructure::Data::Card::SpecialEffectData& effect);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common
