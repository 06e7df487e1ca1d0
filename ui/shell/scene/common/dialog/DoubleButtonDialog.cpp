/*
 * Labels two buttons and links their clicks to callbacks held in members; a missing button or
 * label is skipped.
 */
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Common::Dialog {

void DoubleButtonDialog::SetLeftButtonText(const std::string& text) {
    if (m_buttonParts.leftButtonText) {
        m_buttonParts.leftButtonText->SetText(text);
    }
}

void DoubleButtonDialog::SetRightButtonText(const std::string& text) {
    if (m_buttonParts.rightButtonText) {
        m_buttonParts.rightButtonText->SetText(text);
    }
}

// Each listener tests its member at click time, so a callback set after Start still runs and an
// unset one makes the click do nothing. OnInit comes last, once the buttons are wired.
void DoubleButtonDialog::Start() {
    if (m_buttonParts.rightButton) {
        m_buttonParts.rightButton->OnClick().AddListener([this] {
            if (m_rightButtonClickEvent) {
                InvokeClickCallback(m_rightButtonClickEvent);
            }
        });
    }
    if (m_buttonParts.leftButton) {
        m_buttonParts.leftButton->OnClick().AddListener([this] {
            if (m_leftButtonClickEvent) {
                InvokeClickCallback(m_leftButtonClickEvent);
            }
        });
    }
    OnInit();
}

}  // namespace VRDA::UI::Scene::Common::Dialog
