/*
 * Builds a pool of row objects once and refills them as the list scrolls, instead of making one
 * object for each reward. Initialize keeps the rewards in the dialog first, because BindRow looks
 * them up by index there whenever the scroll asks for a row to be filled. The scroll gets the same
 * rewards as its data, and is then moved to the index that FocusIndex returns.
 */
#include "ui/scene/battle/bat003/ui/AchievedRewardDialog.h"

#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/scene/event/eve001/ui/PointReward.h"

namespace VRDA::UI::Scene::Battle::BAT003::UI {

void AchievedRewardDialog::Initialize(PointRewardList pointRewardList) {
    SetButtonText(BUTTON_TEXT);
    SetTitle(TITLE);
    m_pointRewardList = std::move(pointRewardList);
    ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* scroll = m_listParts.scroll;
    // Without a scroll or a parent for the rows, the dialog still has its texts and keeps the
    // rewards, but no row is made.
    if (scroll == nullptr || m_listParts.rowParent == nullptr)
        return;
    std::vector<Platform::Engine::RectTransform*> rows;
    for (std::int32_t k = 0; k < scroll->InstantiateCount(); ++k) {
        Platform::Engine::GameObject* row =
            Platform::Engine::Templates::Instantiate(m_listParts.pointPayTemplate, m_listParts.rowParent);
        // A row that could not be made is skipped, so the pool can hold fewer rows than
        // InstantiateCount.
        if (row == nullptr)
            continue;
        auto* refresh =
            row->GetComponent<::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>();
        if (refresh == nullptr)
            refresh =
                &row->AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>();
        // The callback holds a plain pointer to the dialog, so the dialog has to outlive the rows
        // that call it.
        refresh->RegisterUpDataCallBack(
            [this](std::int32_t index, Platform::Engine::GameObject& item) { BindRow(index, item); });
        rows.push_back(&row->UseRectTransform());
    }
    scroll->Initialize(::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_pointRewardList), rows);
    // The list starts at its first row already; focusing it anyway would pull a list shorter than the
    // view below its top.
    if (const std::int32_t focus = FocusIndex(m_pointRewardList); focus > 0)
        scroll->SetFocus(focus);
}

std::int32_t AchievedRewardDialog::FocusIndex(const PointRewardList& pointRewardList) {
    for (std::size_t i = 0; i < pointRewardList.size(); ++i) {
        // A null entry is passed over but still counts as a position: for null, unreached, reached
        // the result is 2, which matches the index BindRow receives.
        if (pointRewardList[i] != nullptr && pointRewardList[i]->IsObtained())
            return static_cast<std::int32_t>(i);
    }
    return 0;
}

void AchievedRewardDialog::BindRow(std::int32_t index, Platform::Engine::GameObject& row) const {
    auto* widget = row.GetComponentInChildren<Event::EVE001::UI::PointReward>(true);
    // An index outside the list or a null reward leaves the row's content as it was.
    if (widget == nullptr || index < 0 || index >= static_cast<std::int32_t>(m_pointRewardList.size()) ||
        m_pointRewardList[static_cast<std::size_t>(index)] == nullptr)
        return;
    // Not awaited: the row's own task, which ends with the row.
    Platform::Engine::OwnedTask<bool> filling =
        widget->Initialize(*m_pointRewardList[static_cast<std::size_t>(index)]);
    (void)filling;
}

}  // namespace VRDA::UI::Scene::Battle::BAT003::UI
