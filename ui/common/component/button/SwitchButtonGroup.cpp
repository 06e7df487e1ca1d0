/*
 * Replaces the radio behaviour of the base group with independent switches. The state flips before
 * the owner's callback starts, so the callback reads the new value from IsOn, and the returned
 * task lasts until the callback's task is done.
 */
#include "ui/common/component/button/SwitchButtonGroup.h"

#include "ui/common/component/button/ToggleButton.h"

namespace VRDA::UI::Component::Button {

void SwitchButtonGroup::SetOnState(std::int32_t buttonIdx) {
    At(buttonIdx).SetState(true);
}

void SwitchButtonGroup::SetAllOffState() {
    for (ToggleButton* button : Buttons()) {
        button->SetState(false);
    }
}

Platform::Task<void> SwitchButtonGroup::OnClickToggleButton(ToggleButton* button) {
    button->SetState(!button->IsOn());
    Platform::Task<void> clicked = InvokeClickEvent(button);
    co_await clicked;
}

}  // namespace VRDA::UI::Component::Button
