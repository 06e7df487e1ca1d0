#include "ui/common/component/button/ToggleButtonGroup.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "ui/common/component/button/ToggleButton.h"

namespace VRDA::UI::Component::Button {

void ToggleButtonGroup::Awake() {
    for (std::size_t i = 0; i < m_toggleButtonList.size(); ++i) {
        m_toggleButtonList[i]->SetToggleGroup(this, static_cast<std::int32_t>(i));
    }
}

ToggleButton& ToggleButtonGroup::At(std::int32_t buttonIdx) const {
    if (buttonIdx < 0 || static_cast<std::size_t>(buttonIdx) >= m_toggleButtonList.size()) {
        throw Platform::ArgumentOutOfRangeException("buttonIdx " + std::to_string(buttonIdx) +
                                                    " is outside the group of " +
                                                    std::to_string(m_toggleButtonList.size()));
    }
    return *m_toggleButtonList[static_cast<std::size_t>(buttonIdx)];
}

void ToggleButtonGroup::SetInteractable(bool interactable) {
    for (ToggleButton* button : m_toggleButtonList) {
        button->SetIntaractable(interactable);
    }
}

void ToggleButtonGroup::SetInteractable(std::int32_t buttonIdx, bool interactable) {
    At(buttonIdx).SetIntaractable(interactable);
}

void ToggleButtonGroup::SetOnState(std::int32_t buttonIdx) {
    // By place in the list, which is the index the buttons learn only when the group first wakes:
    // a screen that chooses its tab while still hidden chose none.
    for (std::size_t i = 0; i < m_toggleButtonList.size(); ++i) {
        m_toggleButtonList[i]->SetIsOn(static_cast<std::int32_t>(i) == buttonIdx);
        m_toggleButtonList[i]->UpdateUI();
    }
}

Platform::Task<void> ToggleButtonGroup::OnClickToggleButton(ToggleButton* button) {
    SetOnState(button->Index());
    Platform::Task<void> clicked = InvokeClickEvent(button);
    co_await clicked;
}

Platform::Task<void> ToggleButtonGroup::InvokeClickEvent(ToggleButton* button) {
    if (!m_clickEvent) {
        return Platform::Tasks::CompletedTask();
    }
    // A copy, so that a callback that registers another one finishes as it began.
    const ClickEvent clickEvent = m_clickEvent;
    return clickEvent(*button);
}

}  // namespace VRDA::UI::Component::Button
