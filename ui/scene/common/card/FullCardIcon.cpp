/*
 * Passes a card's state on to the tile's widgets and leaves storing the record to the base class,
 * whose click and hold events hand it back. Selection, badge and canvas group come through their
 * own setters, apart from the record.
 */
#include "ui/scene/common/card/FullCardIcon.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "ui/scene/common/card/AwakeningIcon.h"
#include "ui/scene/common/card/BadgeIcon.h"
#include "ui/scene/common/card/EntryIcon.h"
#include "ui/scene/common/card/LevelDisplay.h"
#include "ui/scene/common/card/LockIcon.h"
#include "ui/scene/common/card/SpIcon.h"

namespace VRDA::UI::Scene::Common::Card {

void FullCardIcon::SetCardData(CardRecord cardData) {
    // For null the widgets keep their last look, yet the base still stores the null, so later
    // clicks hand out an empty record.
    if (cardData) {
        if (m_parts.lockIcon) {
            m_parts.lockIcon->SetLockState(cardData->IsLock());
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
    // This comes last because the move empties cardData, which the lines above still read.
    CardIconBase::SetCardData(std::move(cardData));
}

void FullCardIcon::SetSelectState(bool isSelect) {
    // The flag is kept even without a frame, and Awake applies it again on activation.
    m_isSelect = isSelect;
    if (m_parts.selectFrameObject) {
        m_parts.selectFrameObject->SetActive(isSelect);
    }
}

void FullCardIcon::SetEntryState(bool isEntry, bool isFavorite) {
    if (m_parts.entryIcon) {
        m_parts.entryIcon->SetState(isEntry, isFavorite);
    }
}

void FullCardIcon::SetBadgeValue(std::int32_t value) {
    if (m_parts.badgeIcon) {
        m_parts.badgeIcon->SetValue(value);
    }
}

void FullCardIcon::SetCanvasGroup(Platform::UI::CanvasGroup* canvasGroup) {
    if (m_parts.specialIcon) {
        m_parts.specialIcon->SetCanvasGroup(canvasGroup);
    }
}

}  // namespace VRDA::UI::Scene::Common::Card
