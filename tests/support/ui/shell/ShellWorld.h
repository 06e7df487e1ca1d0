#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/HeadlessHost.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/ui/FakeFacades.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::Testing::Shell {

// A headless engine booted into a first scene with the scene root made by its start-up hook from
// the real templates, every facade a scriptable fake. Scenes are registered by code before the
// boot; each records its loads. The first scene is always the test's own (blank unless the setup
// added it).
class ShellWorld {
public:
    using SceneBuilder = Platform::Engine::SceneBuilder;

    // Called before the boot, with the loop current: register templates and scenes there.
    using Setup = std::function<void(ShellWorld&)>;

    explicit ShellWorld(std::string firstScene = "SPL001", const Setup& setup = {});
    ~ShellWorld();
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    // A scene that builds what builder makes (nothing when empty) and counts its loads; it replaces
    // any scene the layouts registered under that name. The other codes keep the layouts' scenes.
    void AddScene(const std::string& name, SceneBuilder builder = {});
    int LoadCount(const std::string& name) const;

    Platform::Engine::HeadlessHost& Host() noexcept { return m_host; }
    Tests::Support::UI::FakeFacades& Facades() noexcept { return m_facades; }
    UI::Project::SceneRoot& Root() const;

    // Runs frames until task has ended, then answers it.
    template <class T>
    const Platform::Task<T>& Finish(const Platform::Task<T>& task, int maxFrames = 600) {
        m_host.RunUntilCompleted(task, maxFrames);
        return task;
    }

private:
    std::map<std::string, int> m_loads;
    Tests::Support::UI::FakeFacades m_facades;
    Platform::Engine::HeadlessHost m_host;
};

}  // namespace VRDA::Testing::Shell
