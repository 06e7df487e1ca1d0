/*
 * Runs a minimal scene: opening loads nothing and always succeeds, starting reveals the screen and
 * shows the frame with one panel, and closing plays the transition.
 */
#include "ui/scene/story/sto005/SampleSceneBody.h"

#include <vector>

#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/common/UIPanelBase.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Story {

Platform::Engine::OwnedTask<bool> SampleSceneBody::OnOpen() {
    co_return true;
}

Platform::Engine::OwnedTask<void> SampleSceneBody::OnStart() {
    using Nav = Scene::Common::Navigation;
    Project::SceneRoot& root = *Project::SceneRoot::I();
    // The dialog is optional. Its button is wired before the screen is revealed, so it can be
    // closed as soon as it is visible.
    if (Common::Dialog::SingleButtonDialog* dialog = m_parts.singleButtonDialog) {
        dialog->RegisterClickButtonCallback([dialog] {
            dialog->Close();
            return Platform::Tasks::CompletedTask();
        });
    }
    // Lowered before the transition, so the screen is not revealed under the loading animation.
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    // Unchecked cast: the scene must have been given a controller of this type.
    auto& frame = *static_cast<Scene::Common::HeaderFooterController*>(m_headerFooterController);
    std::vector<Platform::Task<void>> showing;
    showing.push_back(frame.SetNavigation(Nav::NavigationType::Title, Nav::PageType::MainStory,
                                          Nav::NaviType::SelectStory));
    showing.push_back(frame.Active(Defines::SceneConstant::Type::MainStory));
    // Without a panel, the navigation and frame are still shown.
    if (m_parts.sampleUIPanel)
        showing.push_back(m_parts.sampleUIPanel->Show());
    Platform::Task<void> all = Select::Together(std::move(showing));
    co_await all;
}

Platform::Engine::OwnedTask<void> SampleSceneBody::OnClose() {
    Platform::Task<void> closing = Project::SceneRoot::I()->CloseTransition();
    co_await closing;
}

}  // namespace VRDA::UI::Scene::Story
