/*
 * Picks the interface and view for the current screen, guards the screen while a step is busy, and
 * fills and empties the panel lists of the messenger's widgets.
 */
#include "ui/scene/mypage/myp001/ui/sns/SnsViews.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/ScrollRect.h"
#include "ui/api/GameApiManager.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

Infrastructure::Api::ISnsApi& SnsApiOf(bool isDownloadScreen) {
    Project::SceneRoot* root = Project::SceneRoot::I();
    // Throws because the function returns a reference and so has no way to answer that there is
    // none.
    if (root == nullptr || root->Api() == nullptr)
        throw Platform::InvalidOperationException("the messenger needs the scene root's API manager");
    return isDownloadScreen ? root->Api()->LoadingSnsApi() : root->Api()->SnsApi();
}

namespace {

void SetBusy(bool busy) {
    // The root outlives every screen but the last: a step ended at shutdown finds none.
    if (Project::SceneRoot* root = Project::SceneRoot::I()) {
        root->SetActiveLoadingAnime(busy);
        root->SetEnableTouch(!busy);
    }
}

}  // namespace

BusyScope::BusyScope(std::function<bool()> handedOver) : m_handedOver(std::move(handedOver)) {
    SetBusy(true);
}

void BusyScope::Lower() {
    if (m_lowered)
        return;
    // Set before handedOver is asked, so the destructor's call after an explicit Lower does
    // nothing. A scope that handed over is finished as well and will not lower the newer step's
    // mask later.
    m_lowered = true;
    if (!m_handedOver || !m_handedOver())
        SetBusy(false);
}

Platform::UI::ScrollRect* ShowView(bool isDownloadScreen, Platform::UI::ScrollRect* home,
                                   Platform::UI::ScrollRect* download) {
    if (home)
        home->GetGameObject().SetActive(!isDownloadScreen);
    if (download)
        download->GetGameObject().SetActive(isDownloadScreen);
    // May be null when the chosen view is absent, even if the other one exists.
    return isDownloadScreen ? download : home;
}

void RemovePanels(Platform::Engine::GameObject& container) {
    while (container.ChildCount() > 0) {
        Platform::Engine::GameObject* panel = container.GetChild(container.ChildCount() - 1);
        panel->SetActive(false);
        // Detaching is what lowers ChildCount and so ends the loop; it must not be left to
        // Destroy.
        panel->SetParent(nullptr, false);
        Platform::Engine::Destroy(panel);
    }
}

Platform::Engine::GameObject* AddPanel(const std::string& templateName,
                                       Platform::Engine::GameObject* container) {
    Platform::Engine::GameObject* panel = Platform::Engine::Templates::Instantiate(templateName, container);
    // Null when the template gave no panel; callers have to check for it.
    if (panel != nullptr) {
        panel->SetAsLastSibling();
        panel->GetTransform().SetLocalScale(Platform::Engine::Vector3::One());
    }
    return panel;
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
