#pragma once

#include <memory>

#include "infrastructure/data/card/CardData.h"
#include "ui/scene/gacha/gac002/ui/GachaEffectAnimation.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Gacha::GAC002::UI {

// One dealt card of the card list, face down until it flips.
class CardAnimation final : public GachaEffectAnimation {
public:
    struct Parts {
        Platform::UI::Image* cardImage = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> rCardSprite;
        std::shared_ptr<Platform::Assets::Sprite> srCardSprite;
        std::shared_ptr<Platform::Assets::Sprite> ssrCardSprite;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // The card picture of an R, SR or SSR card; any other rarity has none and leaves the image as it is.
    void SetSprite(Infrastructure::Data::Card::CardData::Rarity rarity);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC002::UI
