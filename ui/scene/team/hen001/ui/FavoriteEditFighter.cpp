/*
 * Shows one favourite slot as a fighter picture with a toggle between the looks before and after
 * awakening. SetCard fills it from a saved slot and its look, while ChangeFighterImage shows a
 * newly picked card in the look before awakening. Both load the two pictures up front, so a click
 * on the toggle only swaps sprites and then runs the registered callback. Initialize has to run
 * once for those clicks to arrive.
 */
#include "ui/scene/team/hen001/ui/FavoriteEditFighter.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/component/button/IntaractableToggleButton.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Team::HEN001::UI {

using AwakeningState = Infrastructure::Data::Team::FavoriteCardEditData::SlotData::AwakeningState;

void FavoriteEditFighter::Initialize() {
    if (m_parts.toggleButton == nullptr || m_parts.toggleButton->Button() == nullptr) {
        return;
    }
    // The button may outlive this component, so the listener holds a weak reference and a late
    // click does nothing.
    const Platform::Engine::WeakRef<FavoriteEditFighter> self(this);
    m_parts.toggleButton->Button()->OnClick().AddListener([self] {
        if (self) {
            self->OnClickToggle();
        }
    });
}

void FavoriteEditFighter::SetFavoriteLabel(bool isEnable) {
    // The label's text sits on its image: both go together.
    if (m_parts.favoriteLebel != nullptr) {
        m_parts.favoriteLebel->GetGameObject().SetActive(isEnable);
    }
}

// Clears only what is visible and the loaded sprites; the look flag and the uid are left to the
// caller, because the empty cases differ in them.
void FavoriteEditFighter::ShowEmpty() {
    if (m_parts.toggleButton != nullptr) {
        m_parts.toggleButton->GetGameObject().SetActive(false);
    }
    if (m_parts.fighterImage != nullptr) {
        m_parts.fighterImage->SetSprite(m_parts.noSelectCard);
    }
    m_awakeningAfterSprite.reset();
    m_awakeningBeforeSprite.reset();
}

void FavoriteEditFighter::ShowLook() {
    if (m_parts.fighterImage != nullptr) {
        m_parts.fighterImage->SetSprite(m_isAwakeningAfter ? m_awakeningAfterSprite
                                                           : m_awakeningBeforeSprite);
    }
    if (m_parts.toggleButton != nullptr) {
        m_parts.toggleButton->SetText(m_isAwakeningAfter ? CHANGE_AFTER_TEXT : CHANGE_BEFORE_TEXT);
    }
}

// The card must not be null. Taking the record by value keeps it alive across both waits.
Platform::Engine::OwnedTask<void> FavoriteEditFighter::LoadPictures(CardRecord card) {
    // One after the other, the look after awakening first.
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> after =
        Common::Card::Assets().LoadCardThumbnail(card->AwakeningAfterCardImageResourceID());
    m_awakeningAfterSprite = co_await after;
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> before =
        Common::Card::Assets().LoadCardThumbnail(card->AwakeningBeforeCardImageResourceID());
    m_awakeningBeforeSprite = co_await before;
}

Platform::Engine::OwnedTask<void> FavoriteEditFighter::SetCard(CardRecord editCardData, SlotRecord slotData) {
    if (slotData == nullptr || slotData->IsEmpty()) {
        ShowEmpty();
        m_isAwakeningAfter = false;
        m_cardUID = 0;
        co_return;
    }
    // Read before the card is checked, so a slot whose card cannot be found still keeps its saved
    // look.
    m_isAwakeningAfter = slotData->State() == AwakeningState::After;
    if (editCardData == nullptr) {
        Platform::Log::Warning("favourite card " + std::to_string(slotData->CardUID()) +
                               " is not among the player's cards; its slot shows empty");
        ShowEmpty();
        // The uid is kept although the slot looks empty, which distinguishes this case from a
        // truly empty slot, whose uid is 0.
        m_cardUID = slotData->CardUID();
        co_return;
    }
    if (m_parts.toggleButton != nullptr) {
        m_parts.toggleButton->GetGameObject().SetActive(true);
    }
    Platform::Engine::OwnedTask<void> loading = LoadPictures(editCardData);
    co_await loading;
    if (m_parts.toggleButton != nullptr) {
        // The state first: a toggle that is not interactable keeps its disabled look.
        m_parts.toggleButton->SetIntaractable(true);
        m_parts.toggleButton->SetState(m_isAwakeningAfter);
        m_parts.toggleButton->SetIntaractable(editCardData->IsAwaken());
    }
    ShowLook();
    // Set after the pictures have loaded, so until then m_cardUID still names the previous card.
    m_cardUID = editCardData->UID();
}

Platform::Engine::OwnedTask<void> FavoriteEditFighter::ChangeFighterImage(CardRecord editCardData) {
    // A newly placed card starts in the look before awakening, even if the previous card showed
    // the other one.
    m_isAwakeningAfter = false;
    if (editCardData == nullptr) {
        ShowEmpty();
        m_cardUID = 0;
        co_return;
    }
    if (m_parts.toggleButton != nullptr) {
        m_parts.toggleButton->GetGameObject().SetActive(true);
        m_parts.toggleButton->SetIntaractable(true);
        m_parts.toggleButton->SetState(false);
        m_parts.toggleButton->SetIntaractable(editCardData->IsAwaken());
        // Set ahead of the loading, so the previous card's label does not stay on the toggle
        // during the wait.
        m_parts.toggleButton->SetText(CHANGE_BEFORE_TEXT);
    }
    Platform::Engine::OwnedTask<void> loading = LoadPictures(editCardData);
    co_await loading;
    ShowLook();
    m_cardUID = editCardData->UID();
}

Platform::Engine::OwnedTask<void> FavoriteEditFighter::OnClickToggle() {
    if (m_parts.toggleButton == nullptr) {
        co_return;
    }
    // The new look is the opposite of the toggle's present state: off becomes the look after
    // awakening. The result is written back to the toggle on the next line.
    m_isAwakeningAfter = !m_parts.toggleButton->IsOn();
    m_parts.toggleButton->SetState(m_isAwakeningAfter);
    ShowLook();
    // The callback takes no arguments, so the flag, toggle and picture are all updated before it
    // runs.
    if (m_onClickChangeCardImageCallback) {
        ChangeCallback callback = m_onClickChangeCardImageCallback;
        Platform::Task<void> changed = callback();
        co_await changed;
    }
}

}  // namespace VRDA::UI::Scene::Team::HEN001::UI
