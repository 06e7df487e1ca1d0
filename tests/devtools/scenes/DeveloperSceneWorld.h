/*
 * Writes a settings file that turns development on into a temporary folder, puts those settings in
 * force and boots a shell world on them. A test builds one world, calls Open to change to a
 * developer scene and wait for its manager, then reaches the widgets through Below. Open and Below
 * find objects by component type among the live objects, so they answer for whichever scene is
 * open at that moment. The settings and the folder last as long as the world that was started on
 * them.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "devtools/scenes/DeveloperScenes.h"
#include "platform/core/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/ui/shell/ShellWorld.h"

namespace VRDA::DevTools::Scenes::Testing {

// A developer scene opened by name on the real scene root, headless, with development on and the
// splash screen a counted scene of its own.
class DeveloperSceneWorld {
public:
    explicit DeveloperSceneWorld(const std::string& extraSettings = {})
        : m_settings(WriteDevelopmentSettings(m_root.Path(), extraSettings)),
          m_settingsScope(m_settings),
          m_world("Blank", [](VRDA::Testing::Shell::ShellWorld& world) {
              // The scenes are registered while the shell world is being set up, so their names
              // are known before Open asks for one.
              DeveloperScenes::RegisterAll();
              world.AddScene("SPL001");
          }) {}

    VRDA::Testing::Shell::ShellWorld& World() noexcept { return m_world; }
    Platform::Engine::HeadlessHost& Host() noexcept { return m_world.Host(); }
    std::filesystem::path Folder() const { return m_root.Path(); }

    // Opens the scene and runs frames until its manager of type Manager has started.
    template <class Manager>
    Manager& Open(std::string_view name, int settleFrames = 10) {
        Platform::Task<bool> change = m_world.Root().ChangeScene(std::string(name));
        m_world.Finish(change);
        Host().RunUntil(
            [] {
                auto* scene = Platform::Engine::GameObject::FindObjectOfType<Manager>();
                // The manager can exist before its start has begun, so the wait also asks for a
                // valid start step.
                return scene != nullptr && scene->StartStep().IsValid();
            },
            600);
        Host().Step(settleFrames);
        return *Platform::Engine::GameObject::FindObjectOfType<Manager>();
    }

    // The object at path below the first object holding Component.
    template <class Component>
    static Platform::Engine::GameObject& Below(const std::string& path) {
        auto* holder = Platform::Engine::GameObject::FindObjectOfType<Component>();
        Platform::Engine::GameObject* found =
            holder == nullptr ? nullptr : holder->GetGameObject().Find(path);
        // A missing holder and a wrong path end in the same exception, so the returned reference
        // is bound to an object.
        if (found == nullptr) {
            throw std::runtime_error("no object " + path);
        }
        return *found;
    }

private:
    static Platform::Settings::Sources WriteDevelopmentSettings(const std::filesystem::path& root,
                                                                const std::string& extra) {
        const auto user = root / "settings.toml";
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is handed on. The extra text follows the development table: a bare
        // key in it belongs to that table, and other settings need a table header of their own.
        std::ofstream(user, std::ios::binary | std::ios::trunc) << "[development]\nenabled = true\n" << extra;
        return {Platform::Settings::DefaultSources().defaults, user};
    }

    // Members are built in this order and destroyed in reverse. The folder must exist before the
    // settings file is written, and the override must be in force before the world starts and
    // until it is gone.
    Tests::Support::TempDirectory m_root;
    Platform::Settings m_settings;
    Platform::ScopedSettingsOverride m_settingsScope;
    VRDA::Testing::Shell::ShellWorld m_world;
};

}  // namespace VRDA::DevTools::Scenes::Testing
