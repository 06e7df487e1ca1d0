/*
 * Connects the three buttons to their registered handlers and starts a handler when its button is
 * clicked.
 */
#include "ui/scene/title/tit001/ui/CacheClearDialog.h"

#include "platform/ui/Button.h"

namespace VRDA::UI::Scene::Title::TIT001::UI {

void CacheClearDialog::Start() {
    // A button left null in the parts is skipped.
    const auto wire = [](Platform::UI::Button* button, std::function<void()> click) {
        if (button) {
            button->OnClick().AddListener(std::move(click));
        }
    };
    // The listeners go through the click methods, which read the handler at click time, so one
    // registered after Start still takes effect.
    wire(m_buttonParts.leftButton, [this] { OnClickLeftButton(); });
    wire(m_buttonParts.rightButton, [this] { OnClickRightButton(); });
    wire(m_buttonParts.centerButton, [this] { OnClickCenterButton(); });
}

Platform::Task<void> CacheClearDialog::Run(const ClickCallback& callback) {
    if (!callback) {
        return Platform::Tasks::CompletedTask();
    }
    // The handler is kept alive by the click's own task until it ends.
    return InvokeClickCallback(callback);
}

}  // namespace VRDA::UI::Scene::Title::TIT001::UI
