/*
 * Sets the button's label and runs the callback on a click. The listener tests the member at click
 * time, so a callback registered in OnInit, after the wiring, still runs and an unset one is
 * ignored.
 */
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Common::Dialog {

void SingleButtonDialog::SetButtonText(const std::string& text) {
    if (m_buttonParts.buttonText) {
        m_buttonParts.buttonText->SetText(text);
    }
}

void SingleButtonDialog::Start() {
    if (m_buttonParts.button) {
        m_buttonParts.button->OnClick().AddListener([this] {
            if (m_buttonClickEvent) {
                InvokeClickCallback(m_buttonClickEvent);
            }
        });
    }
    OnInit();
}

}  // namespace VRDA::UI::Scene::Common::Dialog
