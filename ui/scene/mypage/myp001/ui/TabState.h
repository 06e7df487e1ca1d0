#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

// Shows the tab at index on and the others off, by their place in the group. The group numbers
// its tabs only when it first wakes, which for a tab row inside a dialog is the dialog's first
// opening: before that the group's own SetOnState finds no tab of the index and shows every tab
// off.
inline void SwitchTabOn(VRDA::UI::Component::Button::ToggleButtonGroup& group, std::int32_t index) {
    const auto& tabs = group.Buttons();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] != nullptr)
            tabs[i]->SetState(static_cast<std::int32_t>(i) == index);
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
