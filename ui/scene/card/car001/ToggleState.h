#pragma once

#include <cstdint>

#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"

namespace VRDA::UI::Scene::Card::CAR001 {

// Turns the toggle at index on and the others off by their place in the group: a group numbers its
// toggles only once it has woken, and this screen's panels and dialogs are filled before they first
// show.
inline void SetOnByPosition(::VRDA::UI::Component::Button::ToggleButtonGroup& group, std::int32_t index) {
    const auto& toggles = group.Buttons();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        toggles[i]->SetIsOn(static_cast<std::int32_t>(i) == index);
        toggles[i]->UpdateUI();
    }
}

}  // namespace VRDA::UI::Scene::Card::CAR001
