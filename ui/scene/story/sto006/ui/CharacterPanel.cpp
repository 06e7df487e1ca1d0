/*
 * Instantiates characters from a template under one root and keeps plain pointers to them in
 * creation order. Lookup, tinting and layer sorting all walk that list, so an entry has to leave
 * it before its object goes: DestroyCharacter erases it directly, and the callback registered at
 * creation erases it from the character's side. Showing and hiding touch only the root and leave
 * the list alone.
 */
#include "ui/scene/story/sto006/ui/CharacterPanel.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"
#include "ui/scene/story/sto006/ui/Character.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

void CharacterPanel::Init() {
    Platform::Engine::GameObject* root = m_parts.rootContent;
    if (root == nullptr) {
        return;
    }
    // Counts down so that removing a child cannot shift the ones still to be visited. The index is
    // i - 1 because an unsigned counter cannot pass below zero: three children go as 2, 1, 0.
    for (std::size_t i = root->ChildCount(); i > 0; --i) {
        Platform::Engine::Destroy(root->GetChild(i - 1));
    }
}

void CharacterPanel::ActiveCharacter() {
    if (m_parts.rootContent != nullptr) {
        m_parts.rootContent->SetActive(true);
    }
}

void CharacterPanel::InactiveCharacter() {
    if (m_parts.rootContent != nullptr) {
        m_parts.rootContent->SetActive(false);
    }
}

bool CharacterPanel::IsActiveCharacter() const {
    return m_parts.rootContent != nullptr && m_parts.rootContent->ActiveSelf();
}

Character* CharacterPanel::CreateCharacter(std::int32_t characterId) {
    Platform::Engine::GameObject* object =
        Platform::Engine::Templates::Instantiate(m_parts.characterTemplate, m_parts.rootContent, false);
    auto* character = object != nullptr ? object->GetComponent<Character>() : nullptr;
    // An instance without the component is destroyed again, so a null result leaves no stray child
    // and no list entry.
    if (character == nullptr) {
        Platform::Engine::Destroy(object);
        return nullptr;
    }
    character->Init(characterId);
    m_characterList.push_back(character);
    // The callback is stored with the character and may run after the panel is gone, hence the
    // weak reference. The captured character pointer is only compared, not dereferenced.
    Platform::Engine::WeakRef<CharacterPanel> self(this);
    character->AddDestroyCharacterCallback([self, character] {
        if (CharacterPanel* panel = self.Get()) {
            std::erase(panel->m_characterList, character);
        }
        return Platform::Tasks::CompletedTask();
    });
    return character;
}

void CharacterPanel::DestroyCharacter(Character* character) {
    if (character == nullptr) {
        return;
    }
    // Leaves the list before destruction starts. Erasing a pointer that is no longer there does
    // nothing, so the creation callback may repeat this harmlessly.
    std::erase(m_characterList, character);
    character->Destroy();
}

Character* CharacterPanel::ConfirmSameCharacterID(std::int32_t id) const {
    for (Character* character : m_characterList) {
        if (character->ExistsSameCharacterID(id)) {
            return character;
        }
    }
    return nullptr;
}

void CharacterPanel::SetSpeakColor(std::int32_t speakerId) {
    for (Character* character : m_characterList) {
        // Each match is lit, not just the first one as in ConfirmSameCharacterID.
        if (speakerId == 0 || speakerId == Data::StoryConstant::NovelConst::CHARACTER_MYSELF_ID ||
            character->ExistsSameCharacterID(speakerId)) {
            character->SetSpeakColor();
        } else {
            character->SetNotSpeakColor();
        }
    }
}

void CharacterPanel::SortLayerCharacter() {
    // Sorts a copy, because creation order decides which character ConfirmSameCharacterID finds
    // first.
    std::vector<Character*> order = m_characterList;
    std::stable_sort(order.begin(), order.end(),
                     [](const Character* a, const Character* b) { return a->Scale().x < b->Scale().x; });
    // Moving each to the end in turn leaves the siblings in sorted order. Scales 1.2, 0.8, 1.2
    // become 0.8, then the older 1.2, then the newer one.
    for (Character* character : order) {
        character->GetGameObject().SetAsLastSibling();
    }
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
