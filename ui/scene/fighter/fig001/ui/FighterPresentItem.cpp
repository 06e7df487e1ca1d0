/*
 * Keeps an item's id and count as plain numbers beside the widgets that show them, so the count
 * stays right even when the number text is absent.
 */
#include "ui/scene/fighter/fig001/ui/FighterPresentItem.h"

#include <string>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

void FighterPresentItem::Initialize(std::shared_ptr<Platform::Assets::Sprite> image, std::int32_t itemId,
                                    std::int32_t quantity, bool isBlocksRaycasts) {
    if (image && m_parts.itemIcon)
        m_parts.itemIcon->SetSprite(std::move(image));
    m_itemId = itemId;
    m_quantity = quantity;
    if (m_parts.numberText)
        m_parts.numberText->SetText(std::to_string(quantity));
    // A canvas group that does not block raycasts lets the pointer reach whatever lies beneath the
    // item.
    if (m_parts.canvasGroup)
        m_parts.canvasGroup->SetBlocksRaycasts(isBlocksRaycasts);
}

// The argument is a change, not a new total: with 5 held, -1 leaves 4 and redraws the number.
void FighterPresentItem::SetQuantity(std::int32_t addQuantity) {
    m_quantity += addQuantity;
    if (m_parts.numberText)
        m_parts.numberText->SetText(std::to_string(m_quantity));
}

std::shared_ptr<Platform::Assets::Sprite> FighterPresentItem::GetImage() const {
    return m_parts.itemIcon ? m_parts.itemIcon->GetSprite() : nullptr;
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
