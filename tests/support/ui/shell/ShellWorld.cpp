#include "tests/support/ui/shell/ShellWorld.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/FrameLoop.h"
#include "ui/layout/Layouts.h"

namespace VRDA::Testing::Shell {

ShellWorld::ShellWorld(std::string firstScene, const Setup& setup) {
    UI::Project::SceneRoot::ResetForTesting();
    UI::Layout::RegisterAll();
    if (setup) {
        setup(*this);
    }
    // The world boots into a scene of the test's own, so no screen runs before the test asks for it.
    if (!m_loads.contains(firstScene)) {
        AddScene(firstScene);
    }
    m_host.Loop().AddStartupHook(&UI::Project::SceneRoot::Init);
    m_host.Boot(firstScene);
}

ShellWorld::~ShellWorld() {
    UI::Project::SceneRoot::ResetForTesting();
}

void ShellWorld::AddScene(const std::string& name, SceneBuilder builder) {
    // The test's scene takes the place of the screen or stand-in the layouts registered.
    m_host.Loop().Scenes().builders.erase(name);
    m_loads.emplace(name, 0);
    Platform::Engine::SceneManager::RegisterScene(name, [this, name, builder = std::move(builder)] {
        ++m_loads[name];
        if (builder) {
            builder();
        }
    });
}

int ShellWorld::LoadCount(const std::string& name) const {
    const auto found = m_loads.find(name);
    return found == m_loads.end() ? 0 : found->second;
}

UI::Project::SceneRoot& ShellWorld::Root() const {
    UI::Project::SceneRoot* root = UI::Project::SceneRoot::I();
    if (root == nullptr) {
        throw Platform::InvalidOperationException("the shell world has no scene root");
    }
    return *root;
}

}  // namespace VRDA::Testing::Shell
