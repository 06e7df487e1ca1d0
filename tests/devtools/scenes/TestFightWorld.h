/*
 * Sets up everything a test of the fight simulator needs and drives the scene as a user would. The
 * world makes a temporary folder the working folder, writes settings that point at a fixture
 * folder inside it, installs those settings and a recording launcher, and only then builds the
 * shell. A test calls Open first, since the panel exists only once the scene is loaded; then it
 * may Write edited fixtures, Run, and read the panel. Leaving the test undoes the overrides in
 * reverse order.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "devtools/scenes/DeveloperScenes.h"
#include "devtools/scenes/test_fight/SceneManager.h"
#include "devtools/scenes/test_fight/ui/LogUIPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/support/TestFolders.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/ui/shell/ShellWorld.h"

namespace VRDA::DevTools::Scenes::Testing {

// Records what would have been started, and answers as told.
class RecordingLauncher final : public Platform::Device::IProcessLauncher {
public:
    // The arguments are recorded even when starts is false, so a test of a failed launch can still
    // see what was asked for.
    bool Launch(const std::vector<std::string>& arguments) override {
        launched.push_back(arguments);
        return starts;
    }
    std::vector<std::vector<std::string>> launched;
    bool starts = true;
};

// The working folder of a test: a fresh temporary folder while it lives.
class ScopedWorkingFolder {
public:
    // The old folder is saved in the initializer, before the body changes it.
    explicit ScopedWorkingFolder(const std::filesystem::path& folder)
        : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedWorkingFolder() { std::filesystem::current_path(m_previous); }
    // Not copyable, because a copy's destructor would switch the process back to the old folder
    // while the first object is still in use.
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    std::filesystem::path m_previous;
};

// Binary mode keeps line endings as they are on disk. A file that cannot be opened reads as an
// empty string.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the next line can read it. Missing parent folders are not created.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The shipped fixture files as text, to be edited by a case.
struct FixtureTexts {
    std::string fight = ReadFile(PlatformTests::TestFolders::FightFixtures() / "FightData.json");
    std::string players = ReadFile(PlatformTests::TestFolders::FightFixtures() / "PlayerFightersData.json");
    std::string enemies = ReadFile(PlatformTests::TestFolders::FightFixtures() / "EnemyFightersData.json");
};

// The simulator scene on the real scene root, headless, in a temporary working folder whose
// "fixtures" folder the settings name; the system's file browser is a recording launcher.
class TestFightWorld {
public:
    // The developer scenes are registered in the callback handed to the shell world, so that Open
    // can later change to the simulator by name.
    TestFightWorld()
        : m_working(m_root.Path()),
          m_settings(WriteSettings(m_root.Path())),
          m_settingsScope(m_settings),
          m_launcherScope(launcher),
          m_world("Blank", [](VRDA::Testing::Shell::ShellWorld&) { DeveloperScenes::RegisterAll(); }) {
        // The folder has to exist before the first write, since opening a file for writing does
        // not create it.
        std::filesystem::create_directories(FixtureFolder());
        Write(FixtureTexts{});
    }

    std::filesystem::path FixtureFolder() const { return m_root.Path() / "fixtures"; }
    std::filesystem::path WorkingFolder() const { return m_root.Path(); }

    void Write(const FixtureTexts& texts) const {
        WriteFile(FixtureFolder() / "FightData.json", texts.fight);
        WriteFile(FixtureFolder() / "PlayerFightersData.json", texts.players);
        WriteFile(FixtureFolder() / "EnemyFightersData.json", texts.enemies);
    }

    Platform::Engine::HeadlessHost& Host() { return m_world.Host(); }

    // Opens the simulator and waits until its panel is shown.
    UI::Scene::Test_Fight::SceneManager& Open() {
        // The task is kept in a local so that it stays alive while the host steps through the
        // scene change.
        Platform::Task<bool> change = m_world.Root().ChangeScene(std::string(DeveloperScenes::TEST_FIGHT));
        // The panel cannot be found until the scene has loaded, hence the null test before asking
        // whether it is active.
        Host().RunUntil([] { return Panel() != nullptr && Panel()->GetGameObject().ActiveInHierarchy(); },
                        600);
        Host().Step(10);
        return *Platform::Engine::GameObject::FindObjectOfType<UI::Scene::Test_Fight::SceneManager>();
    }

    // Looked up on every call and never stored; it gives null while no simulator scene is loaded.
    static UI::Scene::Test_Fight::UI::LogUIPanel* Panel() {
        return Platform::Engine::GameObject::FindObjectOfType<UI::Scene::Test_Fight::UI::LogUIPanel>();
    }
    void Press(const std::string& button) {
        const Platform::Engine::GameObject* found = Panel()->GetGameObject().Find(button);
        // Stops the test with the path of the button, where going on would dereference null.
        if (found == nullptr) {
            throw std::runtime_error("no button " + button);
        }
        Host().Tap(*found);
    }
    // Presses the run button and waits for the run to end.
    void Run() {
        // Relies on the run being marked as started by the time Press returns; otherwise the wait
        // below would be over at once.
        Press("LeftRoot/RunButton");
        Host().RunUntil(
            [] {
                auto* scene =
                    Platform::Engine::GameObject::FindObjectOfType<UI::Scene::Test_Fight::SceneManager>();
                return scene != nullptr && !scene->IsRunning();
            },
            600);
    }
    static std::string Shown(const char* path) {
        const Platform::Engine::GameObject* found = Panel()->GetGameObject().Find(path);
        const auto* text = found == nullptr ? nullptr : found->GetComponent<Platform::UI::Text>();
        return text == nullptr ? std::string("<none>") : text->GetText();
    }

    // Declared ahead of the override that refers to it, so it is built earlier and destroyed
    // later. Public so that tests can set its answer and read its calls.
    RecordingLauncher launcher;

private:
    // Static and given the root as an argument because it runs while the members are still being
    // initialized. The file must be written before the settings are built from the returned
    // sources.
    static Platform::Settings::Sources WriteSettings(const std::filesystem::path& root) {
        const auto user = root / "settings.toml";
        WriteFile(user, "[development]\nenabled = true\nfight_fixture_folder = \"" +
                            (root / "fixtures/").string() + "\"\n");
        return {Platform::Settings::DefaultSources().defaults, user};
    }

    // The order of these members matters. The temporary folder comes first and so is removed last,
    // after the old working folder is restored; the settings outlive their override; the shell
    // world goes first, while the overrides it runs under still hold.
    Tests::Support::TempDirectory m_root;
    ScopedWorkingFolder m_working;
    Platform::Settings m_settings;
    Platform::ScopedSettingsOverride m_settingsScope;
    Platform::Device::ScopedLauncherOverride m_launcherScope;
    VRDA::Testing::Shell::ShellWorld m_world;
};

}  // namespace VRDA::DevTools::Scenes::Testing
