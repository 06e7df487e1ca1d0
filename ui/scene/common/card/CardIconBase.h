#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Image;
}
namespace VRDA::UI::Component::Button {
class HoldButton;
}

namespace VRDA::UI::Scene::Common::Card {

// A card shown as a tile. The tile loads nothing: its screen hands in the record and the picture,
// and the tile's click and hold events hand the record back. Click and hold listeners add up, and
// each reads the record the tile shows at the moment of the tap, so a reused tile reports the card
// it shows now.
class CardIconBase : public Platform::Engine::Component {
public:
    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::CardData>;
    using DetailRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData>;
    using Picture = std::shared_ptr<Platform::Assets::Sprite>;
    using ClickEvent = std::function<Platform::Task<void>(CardRecord)>;
    using AlbumClickEvent = std::function<Platform::Task<void>(DetailRecord)>;
    using HoldEvent = std::function<void(CardRecord)>;

    struct BaseParts {
        Platform::Engine::Transform* root = nullptr;
        ::VRDA::UI::Component::Button::HoldButton* button = nullptr;
        Platform::UI::Image* icon = nullptr;
        std::vector<Platform::UI::Image*> darkTargetImages;
        std::vector<Platform::Engine::GameObject*> overlayObjects;
        Picture emptySprite;
    };

    void SetBaseParts(BaseParts parts) { m_baseParts = std::move(parts); }
    const BaseParts& GetBaseParts() const noexcept { return m_baseParts; }

    void SetActive(bool isActive);
    void SetScale(float x, float y, float z);
    void SetInteractable(bool isInteractable);
    // Dark shows the overlays and tints the target images grey; not dark hides them and tints
    // pure white, whatever tint the images had before.
    void SetDark(bool isDark);

    virtual void SetCardData(CardRecord cardData) { m_cardData = std::move(cardData); }
    // Null shows the empty picture.
    virtual void SetCardIcon(Picture picture);
    virtual void SetCardDetailData(DetailRecord detailData) { m_detailData = std::move(detailData); }

    // Each call adds one more listener to the click event.
    void RegisterClickEvent(ClickEvent handler);
    void RegisterClickCardAlbumEvent(AlbumClickEvent handler);
    // Removes every click listener, the album's too.
    void ClearClickEvent();
    // A long press then raises the hold event and no click.
    void RegisterHoldEvent(HoldEvent handler);

    const CardRecord& CardData() const noexcept { return m_cardData; }
    const DetailRecord& DetailData() const noexcept { return m_detailData; }

private:
    BaseParts m_baseParts;
    CardRecord m_cardData;
    DetailRecord m_detailData;
};

}  // namespace VRDA::UI::Scene::Common::Card
