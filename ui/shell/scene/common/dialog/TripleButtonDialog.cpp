/*
 * Labels three buttons and links each to its own callback member, skipping parts that are null.
 * Start wires them all, then calls OnInit.
 */
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Common::Dialog {

namespace {
void SetLabel(Platform::UI::Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}
}  // namespace

void TripleButtonDialog::SetLeftButtonText(const std::string& text) {
    SetLabel(m_buttonParts.leftButtonText, text);
}

void TripleButtonDialog::SetRightButtonText(const std::string& text) {
    SetLabel(m_buttonParts.rightButtonText, text);
}

void TripleButtonDialog::SetCenterButtonText(const std::string& text) {
    SetLabel(m_buttonParts.centerButtonText, text);
}

void TripleButtonDialog::Start() {
    const auto wire = [](Platform::UI::Button* button, const ClickCallback& callback) {
        if (button) {
            // The captured reference leads to the dialog's member, not to a copy, so a callback
            // registered after Start is the one that runs and an empty one is ignored. The member
            // must therefore outlive the listener.
            button->OnClick().AddListener([&callback] {
                if (callback) {
                    InvokeClickCallback(callback);
                }
            });
        }
    };
    wire(m_buttonParts.leftButton, m_leftButtonClickEvent);
    wire(m_buttonParts.rightButton, m_rightButtonClickEvent);
    wire(m_buttonParts.centerButton, m_centerButtonClickEvent);
    OnInit();
}

}  // namespace VRDA::UI::Scene::Common::Dialog
