/*
 * Fills a recycling list with exchange items and reports taps together with a point balance. Both
 * panels store the list and balance through Keep first; Init then builds the rows with Build,
 * while UpdateList hands the new list to the existing rows with Rebind, so Init has to come first.
 * The row callbacks look items up in the stored list each time a row is bound. A tap ends in
 * Clicked, which records the item and awaits the registered callback.
 */
#include "ui/scene/exchange/kou001/ui/ItemExchangePanel.h"

#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/exchange/kou001/ui/ExchangeFormat.h"
#include "ui/scene/exchange/kou001/ui/ExchangeItemButton.h"

namespace VRDA::UI::Scene::Exchange::KOU001::UI {

using ::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent;

// Null data gives a balance of 0 and an empty list, so nothing of an earlier fill remains.
void ExchangeItemListPanel::Keep(const DataPtr& data) {
    m_point = data ? data->Point() : 0;
    m_itemList = data ? data->ItemList()
                      : Infrastructure::Data::List<Infrastructure::Data::Exchange::ExchangeItemData>{};
}

void ExchangeItemListPanel::Build(bool isEvent) {
    ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* scroll = m_listParts.scroll;
    if (!scroll || m_listParts.item.empty()) {
        return;
    }
    Platform::Engine::GameObject* parent = m_listParts.content ? m_listParts.content : &GetGameObject();
    std::vector<Platform::Engine::RectTransform*> rows;
    for (std::int32_t i = 0; i < scroll->InstantiateCount(); ++i) {
        Platform::Engine::GameObject* object =
            Platform::Engine::Templates::Instantiate(m_listParts.item, parent);
        if (!object) {
            continue;
        }
        auto* row = object->GetComponent<ItemRecyclingUpDataOutsideComponent>();
        if (!row) {
            row = &object->AddComponent<ItemRecyclingUpDataOutsideComponent>();
        }
        // The item is looked up by index when the callback fires, so rows built once also serve a
        // list stored later by UpdateList. The isEvent flag stays as it was at Build.
        row->RegisterUpDataCallBack([this, isEvent](std::int32_t index, Platform::Engine::GameObject& item) {
            auto* button = item.GetComponentInChildren<ExchangeItemButton>(true);
            // An index outside the stored list leaves the button untouched: with 3 items, 0 to 2
            // pass and 3 returns.
            if (!button || index < 0 || static_cast<std::size_t>(index) >= m_itemList.size()) {
                return;
            }
            const ItemPtr data = m_itemList[static_cast<std::size_t>(index)];
            (void)button->Init(data, isEvent);
            // Capturing the item instead of the index ties a tap to what the row was last bound
            // to, even if the list has been replaced since.
            button->RegisterClickButtonCallback([this, data] { return Clicked(data); });
        });
        rows.push_back(object->GetRectTransform());
    }
    // The list drops the rows of an earlier fill.
    scroll->Initialize(::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_itemList), rows);
}

void ExchangeItemListPanel::Rebind() {
    if (m_listParts.scroll) {
        m_listParts.scroll->SetDataList(::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_itemList));
    }
}

Platform::Engine::OwnedTask<void> ExchangeItemListPanel::Clicked(ItemPtr item) {
    m_selectedItemData = item;
    if (m_onClickItemButtonCallback) {
        const ClickCallback callback = m_onClickItemButtonCallback;
        // The balance is read at the tap, so after an UpdateList the callback gets the newer one.
        Platform::Task<void> running = callback(item, m_point);
        co_await running;
    }
}

void ItemExchangePanel::Init(const DataPtr& data) {
    Keep(data);
    Build(false);
}

void ItemExchangePanel::UpdateList(const DataPtr& data) {
    Keep(data);
    Rebind();
}

// Null data shows a balance of 0, matching what Keep stores for it.
void EventExchangePanel::ShowHeader(const DataPtr& data, const ExchangePtr& exchangeData) {
    if (m_eventParts.limitDateText) {
        m_eventParts.limitDateText->SetText(exchangeData ? LimitDateText(exchangeData->ExchangeEndDate())
                                                         : "");
    }
    if (m_eventParts.pointText) {
        m_eventParts.pointText->SetText(
            Utility::StringUtility::ConvertNumToCommaSeparatedNum(data ? data->Point() : 0));
    }
}

void EventExchangePanel::Init(const DataPtr& data, const ExchangePtr& exchangeData) {
    Keep(data);
    ShowHeader(data, exchangeData);
    Build(true);
}

void EventExchangePanel::UpdateList(const DataPtr& data, const ExchangePtr& exchangeData) {
    Keep(data);
    ShowHeader(data, exchangeData);
    Rebind();
}

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
