#pragma once

#include <cstdint>
#include <functional>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/exchange/ExchangeItemData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Text;
}
namespace VRDA::UI::Scene::Common::Item {
class ItemIcon;
}

namespace VRDA::UI::Scene::Exchange::KOU001::UI {

// One item row of an exchange's list: icon, name, price in its currency, and for a limited item its
// stock, its once-only mark and, when none is left, the sold-out cover.
class ExchangeItemButton final : public Platform::Engine::Component {
public:
    using Callback = std::function<Platform::Task<void>()>;
    using ItemPtr = Infrastructure::Data::Shared<Infrastructure::Data::Exchange::ExchangeItemData>;

    struct Parts {
        Common::Item::ItemIcon* icon = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::UI::Text* priceText = nullptr;
        Platform::Engine::GameObject* fightStarImage = nullptr;
        Platform::Engine::GameObject* eventPointImage = nullptr;
        Platform::UI::Text* stockText = nullptr;
        Platform::Engine::GameObject* stock = nullptr;
        Platform::Engine::GameObject* stockOneDay = nullptr;
        Platform::Engine::GameObject* close = nullptr;
    };

    void SetParts(Parts parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Loads the item's icon, then fills the row; a row whose icon does not load keeps what it showed.
    Platform::Engine::OwnedTask<void> Init(ItemPtr data, bool isEvent);
    void RegisterClickButtonCallback(Callback callback) { m_onClickButtonCallback = std::move(callback); }
    Platform::Engine::OwnedTask<void> OnClickButton();

private:
    Parts m_parts;
    Callback m_onClickButtonCallback;
    // Only the latest fill of a recycled row may land.
    std::uint64_t m_fill = 0;
};

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
