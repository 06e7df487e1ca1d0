#pragma once

#include <cstdint>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// The characters' stand pictures as one layer that the text rows show and hide, with the speaker
// brightened over the others.
class CharacterPanel final : public NovelUiPanelBase {
public:
    void Init() override { m_speakCharacterId = 0; }

    void ActiveCharacter() { Active(); }
    void InactiveCharacter() { Inactive(); }
    // Brightens the speaker of that id and dims the others.
    void SetSpeakColor(std::int32_t characterId) noexcept { m_speakCharacterId = characterId; }
    std::int32_t SpeakCharacterId() const noexcept { return m_speakCharacterId; }

private:
    std::int32_t m_speakCharacterId = 0;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
