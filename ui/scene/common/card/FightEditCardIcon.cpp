/*
 * Spreads a card record over the small widgets of a team slot: level, awakening, entry mark and
 * special mark. The record is only read during the call, so a later change to it shows only after
 * another SetCardData or SetEntryState. The picture arrives separately through SetCardIcon.
 */
#include "ui/scene/common/card/FightEditCardIcon.h"

#include <utility>

#include "platform/ui/Image.h"
#include "ui/scene/common/card/AwakeningIcon.h"
#include "ui/scene/common/card/EntryIcon.h"
#include "ui/scene/common/card/LevelDisplay.h"
#include "ui/scene/common/card/SpIcon.h"

namespace VRDA::UI::Scene::Common::Card {

void FightEditCardIcon::SetCardData(
    const Infrastructure::Data::Shared<Infrastructure::Data::Card::CardData>& cardData) {
    // A null record changes nothing, so the slot goes on showing the previous card's marks.
    if (!cardData) {
        return;
    }
    if (m_parts.levelDisplay) {
        m_parts.levelDisplay->SetLevel(cardData->Level());
    }
    if (m_parts.awakeningIcon) {
        m_parts.awakeningIcon->SetAwakeningCount(cardData->AwakeningCount());
    }
    SetEntryState(cardData->IsEntry(), cardData->IsFavorite());
    if (m_parts.specialIcon) {
        m_parts.specialIcon->SetActive(cardData->IsSpecial());
    }
}

void FightEditCardIcon::SetCardIcon(std::shared_ptr<Platform::Assets::Sprite> picture) {
    if (m_parts.iconImage) {
        m_parts.iconImage->SetSprite(std::move(picture));
    }
}

void FightEditCardIcon::SetEntryState(bool isEntry, bool isFavorite) {
    if (m_parts.entryIcon) {
        m_parts.entryIcon->SetState(isEntry, isFavorite);
    }
}

void FightEditCardIcon::SetCanvasGroup(Platform::UI::CanvasGroup* canvasGroup) {
    // The canvas group concerns the special mark alone; without that part the call has no effect.
    if (m_parts.specialIcon) {
        m_parts.specialIcon->SetCanvasGroup(canvasGroup);
    }
}

}  // namespace VRDA::UI::Scene::Common::Card
