/*
 * Fills and empties a material slot. Card data sets the level and entry mark, while the picture
 * decides whether the slot counts as filled; both then go on to the base tile. The awakening stage
 * comes in through a separate call.
 */
#include "ui/scene/common/card/StrengthenCardIcon.h"

#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/common/card/AwakeningIcon.h"
#include "ui/scene/common/card/EntryIcon.h"
#include "ui/scene/common/card/LevelDisplay.h"

namespace VRDA::UI::Scene::Common::Card {

void StrengthenCardIcon::SetCardData(CardRecord cardData) {
    if (cardData && m_parts.levelDisplay) {
        m_parts.levelDisplay->SetActive(true);
        m_parts.levelDisplay->SetLevel(cardData->Level());
    }
    // A null record leaves the level and entry mark as they were; a null picture is what clears
    // them.
    if (cardData) {
        SetEntryState(cardData->IsEntry(), cardData->IsFavorite());
    }
    SetEnableMaxAwakenText(false);
    // The record is moved away here, so this call must stay after the reads above.
    CardIconBase::SetCardData(std::move(cardData));
}

void StrengthenCardIcon::SetCardIcon(Picture picture) {
    // Checked before anything changes, so a throw leaves the tile as it was.
    if (!m_parts.bgImage || !m_parts.levelDisplay || !m_parts.awakeningIcon) {
        throw Platform::NullReferenceException(
            "the material tile lacks its background, level or awakening part");
    }
    if (!picture) {
        m_parts.bgImage->SetEnabled(false);
        SetEntryState(false, false);
        m_parts.levelDisplay->SetActive(false);
        m_parts.awakeningIcon->GetGameObject().SetActive(false);
    } else {
        // Only the background comes back with a picture; level, entry mark and stage return
        // through their own setters.
        m_parts.bgImage->SetEnabled(true);
    }
    CardIconBase::SetCardIcon(std::move(picture));
}

void StrengthenCardIcon::SetAwakenIcon(std::int32_t count) {
    if (m_parts.awakeningIcon) {
        // An emptied slot has switched this object off, so it is switched on again before the
        // count is set.
        m_parts.awakeningIcon->GetGameObject().SetActive(true);
        m_parts.awakeningIcon->SetAwakeningCount(count);
    }
}

void StrengthenCardIcon::SetEnableMaxAwakenText(bool isEnable) {
    if (m_parts.maxAwakenText) {
        m_parts.maxAwakenText->SetEnabled(isEnable);
    }
}

void StrengthenCardIcon::SetEntryState(bool isEntry, bool isFavorite) {
    if (m_parts.entryIcon) {
        m_parts.entryIcon->SetState(isEntry, isFavorite);
    }
}

}  // namespace VRDA::UI::Scene::Common::Card
