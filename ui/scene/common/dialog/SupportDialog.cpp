/*
 * Every page button takes the same route: its handler passes one WebViewManager member function to
 * OpenPage, which does the rest. The close button has nothing to store, so it closes the dialog
 * and returns a finished task.
 */
#include "ui/scene/common/dialog/SupportDialog.h"

#include "ui/scene/common/dialog/ChildDialogs.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/WebViewManager.h"

namespace VRDA::UI::Scene::Common::Dialog {

using Project::WebViewManager;

void SupportDialog::Initialize() {
    SetTitle("サポート");
    SetButtonText("閉じる");
    RegisterClickButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

void SupportDialog::OnClickHelp() {
    OpenPage(&WebViewManager::OpenHelp);
}

void SupportDialog::OnClickTermsOfService() {
    OpenPage(&WebViewManager::OpenTermsOfService);
}

void SupportDialog::OnClickPrivacyPolicy() {
    OpenPage(&WebViewManager::OpenPrivacyPolicy);
}

void SupportDialog::OnClickRightsExpression() {
    OpenPage(&WebViewManager::OpenCopyrightNotation);
}

void SupportDialog::OnClickInquiry() {
    OpenPage(&WebViewManager::OpenContact);
}

// Taking a pointer to member keeps the tap sound and the null check in one place for all pages.
// With no web view manager the tap still sounds, but the call ends there.
Platform::Engine::OwnedTask<void> SupportDialog::OpenPage(Platform::Task<void> (WebViewManager::*open)()) {
    PlayTapSound();
    WebViewManager* webView = MenuRoot().WebView();
    if (webView == nullptr) {
        co_return;
    }
    // The manager takes touch off while it asks for the address and opens nothing without one.
    Platform::Task<void> opening = (webView->*open)();
    co_await opening;
}

}  // namespace VRDA::UI::Scene::Common::Dialog
