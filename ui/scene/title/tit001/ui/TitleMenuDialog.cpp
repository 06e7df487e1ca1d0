/*
 * Sets the menu dialog's texts and its closing button, then ties three entry buttons to handlers
 * held in members.
 */
#include "ui/scene/title/tit001/ui/TitleMenuDialog.h"

#include "platform/ui/Button.h"

namespace VRDA::UI::Scene::Title::TIT001::UI {

void TitleMenuDialog::OnInit() {
    SetTitle("メニュー");
    SetButtonText("閉じる");
    RegisterClickButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
    // Each entry reads its handler at click time, so a later registration takes effect.
    const auto wire = [this](Platform::UI::Button* button, ClickCallback TitleMenuDialog::*event) {
        // A null button is left unwired. The listener holds a pointer to the member, not a copy of
        // the handler, so an entry with nothing registered ignores its tap.
        if (button) {
            button->OnClick().AddListener([this, event] {
                if (this->*event) {
                    InvokeClickCallback(this->*event);
                }
            });
        }
    };
    wire(m_entryParts.supportButton, &TitleMenuDialog::m_supportButtonClickEvent);
    wire(m_entryParts.accountButton, &TitleMenuDialog::m_accountButtonClickEvent);
    wire(m_entryParts.cacheClearButton, &TitleMenuDialog::m_cacheClearButtonClickEvent);
}

}  // namespace VRDA::UI::Scene::Title::TIT001::UI
