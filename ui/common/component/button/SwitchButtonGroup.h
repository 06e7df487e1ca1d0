#pragma once

#include "ui/common/component/button/ToggleButtonGroup.h"

namespace VRDA::UI::Component::Button {

// A group of independent switches: a tap flips the tapped one alone.
class SwitchButtonGroup : public ToggleButtonGroup {
public:
    using ToggleButtonGroup::ToggleButtonGroup;

    // Turns that button on and leaves the others; throws ArgumentOutOfRangeException for an
    // index outside the list.
    void SetOnState(std::int32_t buttonIdx) override;
    void SetAllOffState();
    Platform::Task<void> OnClickToggleButton(ToggleButton* button) override;
};

}  // namespace VRDA::UI::Component::Button
