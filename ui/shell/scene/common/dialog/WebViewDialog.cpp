/*
 * Forwards two stages of the dialog to registered events; an event that was never set is skipped.
 */
#include "ui/shell/scene/common/dialog/WebViewDialog.h"

namespace VRDA::UI::Scene::Common::Dialog {

void WebViewDialog::OnFinishOpen() {
    if (m_webViewOpenEvent)
        m_webViewOpenEvent();
}

void WebViewDialog::OnStartClose() {
    if (m_webViewCloseEvent)
        m_webViewCloseEvent();
}

}  // namespace VRDA::UI::Scene::Common::Dialog
