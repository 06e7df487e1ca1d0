/*
 * Shows a list of names and quantities through a fixed pool of recycled rows. Init creates the
 * rows and gives each a callback that looks its entry up in m_itemList by index, so a row shows
 * whatever that list holds when it is called. SetRecieveItem then only has to swap the list and
 * tell the scroll.
 */
#include "ui/scene/mypage/myp001/ui/RecieveDialog.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

void RecieveElement::Init(const std::pair<std::string, std::int32_t>& item) {
    if (m_parts.itemNameText != nullptr)
        m_parts.itemNameText->SetText(item.first);
    if (m_parts.itemQuantityText != nullptr)
        m_parts.itemQuantityText->SetText("×" +
                                          Utility::StringUtility::ConvertNumToCommaSeparatedNum(item.second));
}

void RecieveDialog::Init() {
    m_itemList = {Item{"", 0}};
    if (m_parts.scroll == nullptr)
        return;
    std::vector<Platform::Engine::RectTransform*> objects;
    Platform::Engine::GameObject* parent =
        m_parts.rowParent != nullptr ? m_parts.rowParent : &GetGameObject();
    for (std::int32_t i = 0; i < m_parts.scroll->InstantiateCount(); ++i) {
        Platform::Engine::GameObject* row = Platform::Engine::Templates::Instantiate(m_parts.item, parent);
        if (row == nullptr)
            continue;
        auto& outside = row->AddComponent<VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>();
        // The callback holds the dialog by pointer and reads m_itemList at call time, so it must
        // not run after the dialog is gone. An index outside the current list leaves the row as it
        // was.
        outside.RegisterUpDataCallBack([this](std::int32_t index, Platform::Engine::GameObject& item) {
            auto* element = item.GetComponent<RecieveElement>();
            if (element != nullptr && index >= 0 && static_cast<std::size_t>(index) < m_itemList.size())
                element->Init(m_itemList[static_cast<std::size_t>(index)]);
        });
        objects.push_back(row->GetRectTransform());
    }
    m_parts.scroll->Initialize(VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_itemList), objects);
}

void RecieveDialog::SetRecieveItem(std::vector<Item> itemList) {
    // The list is replaced before the scroll hears of it, because the row callbacks read
    // m_itemList and not the data list handed over.
    m_itemList = std::move(itemList);
    if (m_parts.scroll != nullptr)
        m_parts.scroll->SetDataList(VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_itemList));
    // Four entries keep the list still, five let it scroll.
    if (m_parts.scrollRect != nullptr)
        m_parts.scrollRect->SetVertical(m_itemList.size() > SCROLL_FROM);
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
