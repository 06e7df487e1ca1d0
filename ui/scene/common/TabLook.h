#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"

namespace VRDA::UI::Scene::Common {

// Turns the tab at index on and the others off by their place in the group. The group numbers its
// buttons only when it first awakens, so a panel or dialog filled while still hidden cannot go by
// those numbers.
inline void ShowTab(::VRDA::UI::Component::Button::ToggleButtonGroup& group, std::int32_t index) {
    const auto& buttons = group.Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->SetState(static_cast<std::int32_t>(i) == index);
    }
}

}  // namespace VRDA::UI::Scene::Common
