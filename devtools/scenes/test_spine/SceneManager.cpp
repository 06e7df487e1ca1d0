/*
 * Runs the viewer scene: OnOpen switches the asset loader to local loading, OnStart lifts the
 * transition and then brings up the sample panel, and OnClose plays the closing transition. A
 * missing scene root or panel is skipped without failing.
 */
#include "devtools/scenes/test_spine/SceneManager.h"

#include "devtools/scenes/test_spine/ui/SampleUIPanel.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Test_Spine {

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    if (Project::SceneRoot* root = Project::SceneRoot::I(); root != nullptr && root->Asset() != nullptr) {
        // The next scene change turns this off again.
        root->Asset()->SetEnabledLocalLoad(true);
    }
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    if (Project::SceneRoot* root = Project::SceneRoot::I()) {
        root->SetActiveLoadingAnime(false);
        Platform::Task<void> open = root->OpenTransition();
        co_await open;
    }
    // Show finishes before Init begins, and both are awaited so that the flag below comes last;
    // without a panel it is set straight away.
    if (m_sampleUIPanel != nullptr) {
        Platform::Task<void> show = m_sampleUIPanel->Show();
        co_await show;
        Platform::Engine::OwnedTask<void> init = m_sampleUIPanel->Init();
        co_await init;
    }
    m_ready = true;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    if (Project::SceneRoot* root = Project::SceneRoot::I()) {
        Platform::Task<void> close = root->CloseTransition();
        co_await close;
    }
}

}  // namespace VRDA::UI::Scene::Test_Spine
