/*
 * Picks the attribute icon of a card from a list of attribute and picture pairs. The pairs arrive
 * once through the constructor, and SetAttributeIcon searches them each time it is called,
 * switching the icon's object on for a match and off otherwise.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "infrastructure/data/card/CardData.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Common::Card {

// The attribute icon of the card detail.
class CardDetailAttributeIcon final : public Platform::Engine::Component {
public:
    using Attribute = Infrastructure::Data::Card::CardData::Attribute;

    // One pair of the lookup list. It shares ownership of its picture, so the picture lives at
    // least as long as the entry.
    class AttributeSprite {
    public:
        AttributeSprite(Attribute attribute, std::shared_ptr<Platform::Assets::Sprite> sprite)
            : m_attribute(attribute), m_sprite(std::move(sprite)) {}
        Attribute GetAttribute() const noexcept { return m_attribute; }
        const std::shared_ptr<Platform::Assets::Sprite>& Sprite() const noexcept { return m_sprite; }

    private:
        Attribute m_attribute;
        std::shared_ptr<Platform::Assets::Sprite> m_sprite;
    };

    struct Parts {
        Platform::UI::Image* icon = nullptr;
        // Holds one entry per attribute despite its name; order matters only when an attribute
        // appears twice, since the first entry wins.
        std::vector<AttributeSprite> awakeningSprites;
    };

    explicit CardDetailAttributeIcon(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // An attribute without a picture hides the icon rather than showing another card's attribute.
    void SetAttributeIcon(Attribute attribute) {
        if (!m_parts.icon) {
            return;
        }
        for (const AttributeSprite& entry : m_parts.awakeningSprites) {
            if (entry.GetAttribute() == attribute) {
                m_parts.icon->SetSprite(entry.Sprite());
                // The icon may have been hidden by an earlier attribute without a picture, so a
                // match has to switch it on again.
                m_parts.icon->GetGameObject().SetActive(true);
                return;
            }
        }
        m_parts.icon->GetGameObject().SetActive(false);
    }

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common::Card
