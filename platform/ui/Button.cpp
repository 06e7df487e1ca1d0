/*
 * Raises the click event only while the button is active, enabled and interactable.
 */
#include "platform/ui/Button.h"

namespace Platform::UI {

void Button::OnPointerClick(Engine::PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        m_onClick.Invoke();
    }
}

}  // namespace Platform::UI
