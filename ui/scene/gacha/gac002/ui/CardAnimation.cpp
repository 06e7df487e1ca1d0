/*
 * Changes a card's picture to the sprite for its rarity, taken from the parts given to SetParts,
 * which therefore has to be called before SetSprite for a picture to change.
 */
#include "ui/scene/gacha/gac002/ui/CardAnimation.h"

#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Gacha::GAC002::UI {

void CardAnimation::SetSprite(Infrastructure::Data::Card::CardData::Rarity rarity) {
    using Rarity = Infrastructure::Data::Card::CardData::Rarity;
    // Without an image part the call has no effect.
    if (!m_parts.cardImage) {
        return;
    }
    switch (rarity) {
        case Rarity::R:
            m_parts.cardImage->SetSprite(m_parts.rCardSprite);
            break;
        case Rarity::SR:
            m_parts.cardImage->SetSprite(m_parts.srCardSprite);
            break;
        case Rarity::SSR:
            m_parts.cardImage->SetSprite(m_parts.ssrCardSprite);
            break;
        default:
            break;
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC002::UI
