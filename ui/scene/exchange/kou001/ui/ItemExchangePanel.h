#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/exchange/ExchangeData.h"
#include "infrastructure/data/exchange/ExchangeItemData.h"
#include "infrastructure/data/exchange/ExchangeItemListInfoData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Text;
}
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}

namespace VRDA::UI::Scene::Exchange::KOU001::UI {

// What the two exchanges' item lists share: the rows of a recycling list, each tap reported with the
// balance the list was filled with.
class ExchangeItemListPanel : public VRDA::UI::Common::UIPanelBase {
public:
    using ItemPtr = Infrastructure::Data::Shared<Infrastructure::Data::Exchange::ExchangeItemData>;
    using DataPtr = Infrastructure::Data::Shared<Infrastructure::Data::Exchange::ExchangeItemListInfoData>;
    using ClickCallback = std::function<Platform::Task<void>(ItemPtr, std::int32_t)>;

    struct ListParts {
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* scroll = nullptr;
        std::string item{};
        Platform::Engine::GameObject* content = nullptr;
    };

    void SetListParts(ListParts parts) { m_listParts = std::move(parts); }
    const ListParts& GetListParts() const noexcept { return m_listParts; }

    void RegisterClickItemButtonCallback(ClickCallback callback) {
        m_onClickItemButtonCallback = std::move(callback);
    }
    const ItemPtr& SelectedItemData() const noexcept { return m_selectedItemData; }
    const Infrastructure::Data::List<Infrastructure::Data::Exchange::ExchangeItemData>& ItemList()
        const noexcept {
        return m_itemList;
    }
    std::int32_t Point() const noexcept { return m_point; }

protected:
    void Keep(const DataPtr& data);
    // New rows for the kept list (those of an earlier fill go).
    void Build(bool isEvent);
    // The kept list on the rows there are.
    void Rebind();

private:
    Platform::Engine::OwnedTask<void> Clicked(ItemPtr item);

    ListParts m_listParts;
    ItemPtr m_selectedItemData;
    Infrastructure::Data::List<Infrastructure::Data::Exchange::ExchangeItemData> m_itemList;
    std::int32_t m_point = 0;
    ClickCallback m_onClickItemButtonCallback;
};

// The item exchange's list, paid with fight stars.
class ItemExchangePanel final : public ExchangeItemListPanel {
public:
    void Init(const DataPtr& data);
    void UpdateList(const DataPtr& data);
};

// An event exchange's list, paid with its event points, with the exchange's end and the balance.
class EventExchangePanel final : public ExchangeItemListPanel {
public:
    using ExchangePtr = Infrastructure::Data::Shared<Infrastructure::Data::Exchange::ExchangeData>;

    struct Parts {
        Platform::UI::Text* limitDateText = nullptr;
        Platform::UI::Text* pointText = nullptr;
    };

    void SetEventParts(Parts parts) { m_eventParts = parts; }
    const Parts& GetEventParts() const noexcept { return m_eventParts; }

    // Without an exchange (an id that named none) the end date stays empty.
    void Init(const DataPtr& data, const ExchangePtr& exchangeData);
    void UpdateList(const DataPtr& data, const ExchangePtr& exchangeData);

private:
    void ShowHeader(const DataPtr& data, const ExchangePtr& exchangeData);

    Parts m_eventParts;
};

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
