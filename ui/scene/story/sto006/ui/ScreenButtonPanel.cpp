/*
 * Shows and hides two full-picture buttons by switching their objects, and forwards their clicks
 * to registered callbacks. A separate flag follows the hidden-mode button alone, so other code can
 * ask for that mode without looking at the button.
 */
#include "ui/scene/story/sto006/ui/ScreenButtonPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

void ScreenButtonPanel::SetShown(Platform::UI::Button* button, bool shown) {
    if (button != nullptr) {
        button->GetGameObject().SetActive(shown);
    }
}

void ScreenButtonPanel::Init() {
    SetShown(m_parts.menuHiddenEndButton, false);
    SetShown(m_parts.endNextButton, false);
    m_isHidden = false;
}

// The flag is set even when the template has no such button, because SetShown skips a missing one.
void ScreenButtonPanel::ActiveMenuHiddenEndButton() {
    SetShown(m_parts.menuHiddenEndButton, true);
    m_isHidden = true;
}

void ScreenButtonPanel::InactiveMenuHiddenEndButton() {
    SetShown(m_parts.menuHiddenEndButton, false);
    m_isHidden = false;
}

void ScreenButtonPanel::ActiveEndNextButton() {
    SetShown(m_parts.endNextButton, true);
}

void ScreenButtonPanel::InactiveEndNextButton() {
    SetShown(m_parts.endNextButton, false);
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
