/*
 * Labels the two answers of the consent dialog and wires its link buttons to the web view pages.
 */
#include "ui/scene/title/tit001/ui/AgreementDialog.h"

#include "platform/ui/Button.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/WebViewManager.h"

namespace VRDA::UI::Scene::Title::TIT001::UI {

namespace {

// The pages open through the scene root's web view; nothing opens without one.
Project::WebViewManager* WebView() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root != nullptr ? root->WebView() : nullptr;
}

}  // namespace

void AgreementDialog::OnInit() {
    SetTitle("規約同意確認");
    SetLeftButtonText("同意しない");
    SetRightButtonText("同意する");
    // Only the left button gets a handler here, and it closes at once, so the finished task leaves
    // the caller nothing to wait for.
    RegisterClickLeftButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
    if (m_linkParts.contractButton) {
        // The listener captures nothing and looks the web view up on each click, so a scene root
        // that is missing at that moment makes the click do nothing.
        m_linkParts.contractButton->OnClick().AddListener([] {
            if (Project::WebViewManager* webView = WebView()) {
                webView->OpenTermsOfService();
            }
        });
    }
    if (m_linkParts.privacyPolicyButton) {
        m_linkParts.privacyPolicyButton->OnClick().AddListener([] {
            if (Project::WebViewManager* webView = WebView()) {
                webView->OpenPrivacyPolicy();
            }
        });
    }
}

}  // namespace VRDA::UI::Scene::Title::TIT001::UI
