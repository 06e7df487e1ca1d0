/*
 * Lets the player pick one sort key through a toggle group and hands it to the owner on OK. A tap
 * only records the key in m_selectedSortType; the handler hears of it when OK is pressed. The
 * group has to be set before OnInit runs, since taps are hooked up there and a missing group is
 * skipped.
 */
#include "ui/scene/common/dialog/CardSortDialog.h"

#include <cstdint>

#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"

namespace VRDA::UI::Scene::Common::Dialog {

namespace {

// Takes the callback by value so that the coroutine's frame keeps it alive until the task ends,
// even if another handler is registered meanwhile.
Platform::Task<void> RunOk(CardSortDialog::OkCallback callback, CardSortDialog::SortType sortType) {
    Platform::Task<void> running = callback(sortType);
    co_await running;
}

}  // namespace

void CardSortDialog::OnInit() {
    SetLeftButtonText("キャンセル");
    SetRightButtonText("ＯＫ");
    SetTitle("ソート順設定");
    RegisterClickLeftButtonCallback([this] { return OnClickCancelButton(); });
    RegisterClickRightButtonCallback([this] { return OnClickOkButton(); });
    if (m_toggleButtonGroup) {
        m_toggleButtonGroup->RegisterClickEvent([this](::VRDA::UI::Component::Button::ToggleButton& toggle) {
            const std::int32_t index = toggle.Index();
            // An index outside Rare to Fighter is ignored and the earlier choice stays, so the
            // cast cannot yield a key outside that range.
            if (index >= static_cast<std::int32_t>(SortType::Rare) &&
                index <= static_cast<std::int32_t>(SortType::Fighter)) {
                m_selectedSortType = static_cast<SortType>(index);
            }
            return Platform::Tasks::CompletedTask();
        });
    }
}

// Toggle i stands for the key whose numeric value is i, so the group's buttons must follow the
// enum's order: a key of value 2 turns on the third toggle and turns the others off.
void CardSortDialog::SetToggle(SortType sortType) {
    m_selectedSortType = sortType;
    if (m_toggleButtonGroup) {
        // By position: the group numbers its toggles only once it has woken, and the dialog is
        // set before its first opening wakes it.
        const auto& toggles = m_toggleButtonGroup->Buttons();
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            toggles[i]->SetIsOn(static_cast<std::int32_t>(i) == static_cast<std::int32_t>(sortType));
            toggles[i]->UpdateUI();
        }
    }
}

Platform::Task<void> CardSortDialog::OnClickOkButton() {
    if (!m_onClickOkButtonCallback) {
        return Platform::Tasks::CompletedTask();
    }
    return RunOk(m_onClickOkButtonCallback, m_selectedSortType);
}

// The tapped key is not rolled back here; an owner that reopens the dialog restores its own key
// through SetToggle.
Platform::Task<void> CardSortDialog::OnClickCancelButton() {
    Close();
    return Platform::Tasks::CompletedTask();
}

}  // namespace VRDA::UI::Scene::Common::Dialog
