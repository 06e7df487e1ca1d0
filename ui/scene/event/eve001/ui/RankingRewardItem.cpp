/*
 * Shows one reward item by setting its icon and a rich text message, in which colour tags set the
 * quantity apart from the name within a single text widget.
 */
#include "ui/scene/event/eve001/ui/RankingRewardItem.h"

#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Event::EVE001::UI {

std::string RankingRewardItem::ItemMessage(const std::string& itemName, std::int32_t quantity) {
    return "<color=#19195E>" + itemName + "</color><color=#5796DC>×" + std::to_string(quantity) + "</color>";
}

void RankingRewardItem::Initialize(std::shared_ptr<Platform::Assets::Sprite> itemSprite,
                                   const std::string& itemName, std::int32_t quantity) {
    // An empty sprite leaves the image as it was, while the message below is written either way.
    if (itemSprite && m_parts.itemIcon != nullptr) {
        m_parts.itemIcon->SetSprite(std::move(itemSprite));
    }
    if (m_parts.itemMessageText != nullptr) {
        m_parts.itemMessageText->SetText(ItemMessage(itemName, quantity));
    }
}

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
