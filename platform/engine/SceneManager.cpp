/*
 * Keeps scene names with their builders and records load requests, all in the one registry that
 * the frame loop holds. Asking for a load builds nothing here: it leaves a name, a mode and a task
 * state in the registry, and that task state doubles as the mark that a load is under way.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    // Handle 0 stands for no scene and is answered before the frame loop is required.
    if (m_handle == 0) {
        return roots;
    }
    for (const auto& root : FrameLoop::Require().Life().Roots()) {
        // Roots still under construction are left out. The pointers are borrowed, so the list is
        // only a snapshot.
        if (root->m_sceneHandle == m_handle && !root->m_constructing) {
            roots.push_back(root.get());
        }
    }
    return roots;
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    // An empty function is refused at registration, as calling it during a load would throw.
    if (!builder) {
        throw ArgumentNullException("builder");
    }
    auto& scenes = FrameLoop::Require().Scenes();
    // Needed because emplace would silently keep the old builder.
    if (scenes.builders.contains(name)) {
        throw ArgumentException("A scene named '" + name + "' is already registered.");
    }
    scenes.builders.emplace(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) {
    const auto& builders = FrameLoop::Require().Scenes().builders;
    return builders.find(name) != builders.end();
}

Scene SceneManager::GetActiveScene() {
    const auto& scenes = FrameLoop::Require().Scenes();
    return Scene(scenes.activeName, scenes.activeHandle);
}

Task<void> SceneManager::LoadSceneAsync(std::string name) {
    return LoadSceneAsync(std::move(name), LoadSceneMode::Single);
}

void SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
    const Task<void> load = LoadSceneAsync(std::move(name), mode);
    // A refused request comes back already faulted, so it can be raised here. A failure during the
    // later build isn't seen by this caller.
    if (load.IsFaulted()) {
        load.StatePtr()->RethrowForAwait();
    }
}

Task<void> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto& scenes = FrameLoop::Require().Scenes();
    // Tested before the name, so an unknown name asked for during a load is reported as a load in
    // progress.
    if (scenes.pendingLoad) {
        return Tasks::FromException(std::make_exception_ptr(InvalidOperationException(
            "Scene '" + name + "' cannot load while '" + scenes.pendingName + "' is loading.")));
    }
    if (!scenes.builders.contains(name)) {
        return Tasks::FromException(std::make_exception_ptr(ArgumentException(
            "Scene '" + name + "' couldn't be loaded because it has not been registered.")));
    }
    scenes.pendingLoad = Platform::detail::MakeTaskState<void>();
    scenes.pendingName = std::move(name);
    scenes.pendingMode = mode;
    // Shares its state with the registry, so completing the pending load there completes the
    // caller's task.
    return Task<void>(scenes.pendingLoad);
}

bool SceneManager::IsLoading() {
    return FrameLoop::Require().Scenes().pendingLoad != nullptr;
}

}  // namespace Platform::Engine
