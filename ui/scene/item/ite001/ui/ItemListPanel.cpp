/*
 * Shows the items of one tab in a recycling scroll and passes taps on to the screen. Init picks
 * the first tab's items, makes the rows and hands both to the scroll; a tab click or a new list
 * later swaps just the data. The scroll then calls back with an index and a row object, and
 * RefreshRow binds that row to the item at the index in m_itemDataListSelectedTab. Select must
 * therefore run before the scroll is given its data.
 */
#include "ui/scene/item/ite001/ui/ItemListPanel.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/shell/defines/ItemConstant.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Item::ITE001::UI {
namespace {

using Tab = Infrastructure::Data::Item::TabItemData::Tab;
using UseEffect = Infrastructure::Data::Item::TabItemData::UseEffect;

// The callback and the item are copied into the coroutine, so they outlive a rebind made while it runs.
Platform::Task<void> Run(ItemListPanel::SelectedCallback callback, ItemListPanel::ItemPtr item) {
    Platform::Task<void> running = callback(std::move(item));
    co_await running;
}

}  // namespace

void ItemListPanel::Init(ItemList list) {
    if (m_parts.presentTab) {
        m_parts.presentTab->SetActive(Defines::ItemConstant::IS_SHOW_PRESENT_TAB);
    }
    m_ItemDataListAll = std::move(list);
    // Select is called directly, not through UpdateScrollList, because the scroll is only
    // initialized further down, from the list filled here.
    Select(Tab::Consume);

    m_rows.clear();
    std::vector<Platform::Engine::RectTransform*> objects;
    if (m_parts.scroll) {
        Platform::Engine::GameObject* parent =
            m_parts.contentTransform ? &m_parts.contentTransform->GetGameObject() : &GetGameObject();
        for (std::int32_t i = 0; i < m_parts.scroll->InstantiateCount(); ++i) {
            Platform::Engine::GameObject* object =
                Platform::Engine::Templates::Instantiate(m_parts.itemTemplate, parent);
            auto* row = object->GetComponent<ItemButton>();
            // A copy without an ItemButton is left out of both m_rows and objects, so the two stay
            // in step.
            if (row == nullptr) {
                continue;
            }
            if (m_iconLoader) {
                row->SetIconLoader(m_iconLoader);
            }
            // The callback holds a bare this, so the panel has to live as long as its rows can be
            // refreshed.
            object->AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>()
                .RegisterUpDataCallBack([this](std::int32_t index, Platform::Engine::GameObject& item) {
                    RefreshRow(index, item);
                });
            m_rows.push_back(row);
            objects.push_back(object->GetRectTransform());
        }
        m_parts.scroll->Initialize(
            ::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_itemDataListSelectedTab), objects);
    }
    if (m_parts.toggleButtonGroup) {
        // By position, not by index: the group numbers its buttons only once its panel has first
        // been shown, after the open step's Init.
        const auto& toggles = m_parts.toggleButtonGroup->Buttons();
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            // The first toggle is lit to match the Consume tab selected above.
            toggles[i]->SetIsOn(i == 0);
            toggles[i]->UpdateUI();
        }
        m_parts.toggleButtonGroup->RegisterClickEvent(
            [this](::VRDA::UI::Component::Button::ToggleButton& toggle) { return OnClickTab(toggle); });
    }
}

void ItemListPanel::SetItemList(ItemList list) {
    m_ItemDataListAll = std::move(list);
    UpdateScrollList(Tab::Consume);
}

void ItemListPanel::UpdateScrollList(Tab tab) {
    Select(tab);
    if (m_parts.scroll) {
        m_parts.scroll->SetDataList(
            ::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_itemDataListSelectedTab));
    }
}

void ItemListPanel::Select(Tab tab) {
    m_itemDataListSelectedTab.clear();
    for (const ItemPtr& item : m_ItemDataListAll) {
        // Null entries are dropped here, which is why OnTapItem can use its item without a check.
        // The order of the full list is kept.
        if (item && item->TabType() == tab) {
            m_itemDataListSelectedTab.push_back(item);
        }
    }
    if (m_parts.emptyMessage) {
        m_parts.emptyMessage->SetActive(m_itemDataListSelectedTab.empty());
    }
}

Platform::Task<void> ItemListPanel::OnClickTab(::VRDA::UI::Component::Button::ToggleButton& toggle) {
    // Toggle index 0 is the Consume tab, 1 Strengthening and 2 Present.
    UpdateScrollList(static_cast<Tab>(toggle.Index() + 1));
    if (Project::SoundManager* sound = Common::Card::Sound()) {
        sound->PlaySe(Project::SoundManager::SE::TapChange);
    }
    return Platform::Tasks::CompletedTask();
}

void ItemListPanel::RefreshRow(std::int32_t index, Platform::Engine::GameObject& row) {
    // With three items, index 3 is out of range and the row is left as it is.
    if (index < 0 || static_cast<std::size_t>(index) >= m_itemDataListSelectedTab.size()) {
        return;
    }
    auto* button = row.GetComponent<ItemButton>();
    if (button == nullptr) {
        return;
    }
    // Holding its own pointer, the click callback keeps the item even after a tab change has
    // cleared the selected list.
    ItemPtr item = m_itemDataListSelectedTab[static_cast<std::size_t>(index)];
    (void)button->Init(item);
    // Registered anew on each refresh, since a recycled row would otherwise still open the item it
    // showed earlier.
    button->RegisterClickButtonCallback([this, item] { return OnTapItem(item); });
}

Platform::Engine::OwnedTask<void> ItemListPanel::OnTapItem(ItemPtr item) {
    m_selectedItemData = item;
    // The use effect decides the callback, not the tab. It is read before item is moved into Run,
    // which takes its own copy of the callback.
    const SelectedCallback& callback = item->UseEffectType() != UseEffect::None
                                           ? m_OnSelectedConsumeItemCallback
                                           : m_OnSelectedNomalItemCallback;
    if (!callback) {
        co_return;
    }
    Platform::Task<void> running = Run(callback, std::move(item));
    co_await running;
}

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
