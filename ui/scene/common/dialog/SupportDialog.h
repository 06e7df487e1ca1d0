#pragma once

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Project {
class WebViewManager;
}

namespace VRDA::UI::Scene::Common::Dialog {

// The service pages: help, terms of service, privacy policy, rights notation and the contact
// form, each opened in the web view over this dialog, which stays open below it. The template
// binds the five page buttons to the handlers.
class SupportDialog : public SingleButtonDialog {
public:
    void Initialize();

    void OnClickHelp();
    void OnClickTermsOfService();
    void OnClickPrivacyPolicy();
    void OnClickRightsExpression();
    void OnClickInquiry();

private:
    Platform::Engine::OwnedTask<void> OpenPage(Platform::Task<void> (Project::WebViewManager::*open)());
};

}  // namespace VRDA::UI::Scene::Common::Dialog
