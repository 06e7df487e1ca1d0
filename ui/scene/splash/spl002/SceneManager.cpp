/*
 * Shows a notice for a fixed time and then moves on to the title without any input. OnStart opens
 * the transition, waits and changes the scene in that order; OnClose plays the closing transition.
 */
#include "ui/scene/splash/spl002/SceneManager.h"

#include "platform/engine/FrameWaits.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Splash::SPL002 {

using Defines::SceneConstant;
using Project::SceneRoot;

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    if (SceneRoot* root = SceneRoot::I(); root != nullptr) {
        root->SetActiveLoadingAnime(false);
        Platform::Task<void> open = root->OpenTransition();
        co_await open;
    }
    // The delay is created after the opening transition has ended, so the transition's time is not
    // taken from the notice's 3000 ms, or 3 s.
    Platform::Engine::FrameWait wait = Platform::Engine::Delay(std::chrono::milliseconds(WAIT_TIME));
    co_await wait;
    Platform::Task<void> change = ChangeScene(SceneConstant::Type::Title);
    co_await change;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    SceneRoot* root = SceneRoot::I();
    // Without a scene root there is nothing to close.
    if (root == nullptr) {
        co_return;
    }
    Platform::Task<void> close = root->CloseTransition();
    co_await close;
}

}  // namespace VRDA::UI::Scene::Splash::SPL002
