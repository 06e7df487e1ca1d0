#pragma once

#include <cstdint>
#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/exchange/ExchangeItemData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Button {
class LongTapDetector;
}
namespace VRDA::UI::Scene::Common::Item {
class ItemIcon;
}

namespace VRDA::UI::Scene::Exchange::KOU001::UI {

// How many of an item to exchange: the quantity steps between 0 and what the balance (and a limited
// item's stock) allows, the buttons switching off at the bounds; the need and the balance after follow.
class ExchangeDialog final : public Common::Dialog::DoubleButtonDialog {
public:
    using ItemPtr = Infrastructure::Data::Shared<Infrastructure::Data::Exchange::ExchangeItemData>;
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;

    struct Parts {
        Common::Item::ItemIcon* icon = nullptr;
        Platform::UI::Text* exchangeQuantityBefore = nullptr;
        Platform::UI::Text* exchangeQuantityAfter = nullptr;
        Platform::UI::Text* needPoint = nullptr;
        Platform::UI::Text* havePointBefore = nullptr;
        Platform::UI::Text* havePointAfter = nullptr;
        Platform::UI::Text* itemName = nullptr;
        Platform::Engine::GameObject* fightStarImage = nullptr;
        Platform::Engine::GameObject* eventPointImage = nullptr;
        Platform::UI::Button* plusButton = nullptr;
        Platform::UI::Button* minusButton = nullptr;
        Platform::UI::Button* exchangeButton = nullptr;
        Sprite plusOnSprite;
        Sprite plusOffSprite;
        Sprite minusOnSprite;
        Sprite minusOffSprite;
    };

    void SetExchangeParts(Parts parts) { m_exchangeParts = std::move(parts); }
    const Parts& GetExchangeParts() const noexcept { return m_exchangeParts; }

    // False, the dialog left closed, when the item's icon does not load.
    Platform::Engine::OwnedTask<bool> Init(ItemPtr data, std::int32_t point, bool isEvent);
    std::int32_t ExchangeQuantity() const noexcept { return m_exchangeQuantity; }
    std::int32_t MaxBuyCount() const noexcept { return m_maxBuyCount; }

    void OnCliskPlusButton();
    void OnCliskMinusButton();
    void UpdateQuantity();
    void UpdateButtonState();

private:
    Parts m_exchangeParts;
    std::int32_t m_exchangeQuantity = 0;
    ItemPtr m_itemData;
    std::int32_t m_maxBuyCount = 0;
    std::int32_t m_point = 0;
    ::VRDA::UI::Component::Button::LongTapDetector* m_plus = nullptr;
    ::VRDA::UI::Component::Button::LongTapDetector* m_minus = nullptr;
};

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
