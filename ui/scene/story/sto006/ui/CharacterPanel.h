#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

class Character;

// The stage of the characters: those on it in creation order, shown and hidden as one layer that
// the text rows show and hide, the speaker brightened over the others, bigger ones drawn in front.
class CharacterPanel final : public NovelUiPanelBase {
public:
    struct Parts {
        Platform::Engine::GameObject* rootContent = nullptr;
        std::string characterTemplate;
    };

    // Called by the template builder before the panel awakens.
    void SetParts(Parts parts) { m_parts = std::move(parts); }

    // Clears whatever the layout left under the root; the list is not touched.
    void Init() override;
    void ActiveCharacter();
    void InactiveCharacter();
    bool IsActiveCharacter() const;

    Character* CreateCharacter(std::int32_t characterId);
    void DestroyCharacter(Character* character);
    Character* ConfirmSameCharacterID(std::int32_t id) const;
    // Untints the speaker, and everybody for 0 or the player's id; the others turn grey.
    void SetSpeakColor(std::int32_t speakerId);
    // Smallest nominal scale first, list order among equals, each moved to the last place.
    void SortLayerCharacter();

    const std::vector<Character*>& Characters() const noexcept { return m_characterList; }

private:
    Parts m_parts;
    std::vector<Character*> m_characterList;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
