#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/item/TabItemData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/item/ite001/ui/ItemButton.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace VRDA::UI::Component::Button {
class ToggleButton;
class ToggleButtonGroup;
}  // namespace VRDA::UI::Component::Button
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}

namespace VRDA::UI::Scene::Item::ITE001::UI {

// The owned items under their tabs (consumables, strengthening materials and, when shown, presents)
// in a recycling list of ItemButton rows.
class ItemListPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using TabItemData = Infrastructure::Data::Item::TabItemData;
    using ItemPtr = Infrastructure::Data::Shared<TabItemData>;
    using ItemList = Infrastructure::Data::List<TabItemData>;
    using SelectedCallback = std::function<Platform::Task<void>(ItemPtr)>;

    struct Parts {
        ::VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
        Platform::Engine::GameObject* presentTab = nullptr;
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* scroll = nullptr;
        // The registered row template and where its copies go.
        std::string itemTemplate{};
        Platform::Engine::RectTransform* contentTransform = nullptr;
        Platform::Engine::GameObject* emptyMessage = nullptr;
    };

    explicit ItemListPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }
    // Handed to every row made from here on; unset, the rows load through the scene root.
    void SetIconLoader(ItemButton::IconLoader loader) { m_iconLoader = std::move(loader); }

    // Rebuilds the rows over list and shows its Consume tab.
    void Init(ItemList list);
    // Replaces the list and shows its Consume items on the rows there are.
    void SetItemList(ItemList list);
    void UpdateScrollList(TabItemData::Tab tab);

    void RegisterSelectedNomalItemCallback(SelectedCallback callback) {
        m_OnSelectedNomalItemCallback = std::move(callback);
    }
    void RegisterSelectedConsumeItemCallback(SelectedCallback callback) {
        m_OnSelectedConsumeItemCallback = std::move(callback);
    }

    const ItemPtr& SelectedItemData() const noexcept { return m_selectedItemData; }
    const ItemList& SelectedTabItems() const noexcept { return m_itemDataListSelectedTab; }
    // The rows in the order they were made.
    const std::vector<ItemButton*>& Rows() const noexcept { return m_rows; }

private:
    Platform::Task<void> OnClickTab(::VRDA::UI::Component::Button::ToggleButton& toggle);
    void RefreshRow(std::int32_t index, Platform::Engine::GameObject& row);
    Platform::Engine::OwnedTask<void> OnTapItem(ItemPtr item);
    void Select(TabItemData::Tab tab);

    Parts m_parts;
    ItemButton::IconLoader m_iconLoader;
    ItemList m_ItemDataListAll;
    ItemList m_itemDataListSelectedTab;
    ItemPtr m_selectedItemData;
    std::vector<ItemButton*> m_rows;
    SelectedCallback m_OnSelectedNomalItemCallback;
    SelectedCallback m_OnSelectedConsumeItemCallback;
};

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
