/*
 * Registers the scene root's template and the templates of four managers that need nothing but a
 * component or their own Build. The link between the root and its managers is a name:
 * RegisterShell files builders under names, and BuildSceneRoot later tells the SceneRoot component
 * which name belongs to which manager, passing over names nobody has registered.
 */
#include "ui/layout/shell/ShellLayouts.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/DesktopNotificationsManager.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Layout::Shell {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Templates;
using Project::SceneRoot;

// The names are looked up each time this builder runs, not when RegisterShell files it, so a
// group's template counts if it is registered before the root is built. A new manager needs its
// pair in MANAGERS; without one it is never handed to the SceneRoot.
void BuildSceneRoot(GameObject& root) {
    static constexpr std::pair<SceneRoot::Manager, const char*> MANAGERS[] = {
        {SceneRoot::Manager::App, APP_DATA_TEMPLATE},
        {SceneRoot::Manager::OverlayCanvas, OVERLAY_CANVAS_TEMPLATE},
        {SceneRoot::Manager::Sound, SOUND_MANAGER_TEMPLATE},
        {SceneRoot::Manager::Tutorial, TUTORIAL_MANAGER_TEMPLATE},
        {SceneRoot::Manager::Download, DOWNLOAD_MANAGER_TEMPLATE},
        {SceneRoot::Manager::Shop, SHOP_MANAGER_TEMPLATE},
        {SceneRoot::Manager::Player, PLAYER_MANAGER_TEMPLATE},
        {SceneRoot::Manager::Item, ITEM_USE_MANAGER_TEMPLATE},
        {SceneRoot::Manager::WebView, WEB_VIEW_MANAGER_TEMPLATE},
        {SceneRoot::Manager::Dialog, DIALOG_MANAGER_TEMPLATE},
        {SceneRoot::Manager::NotificationsManager, NOTIFICATIONS_MANAGER_TEMPLATE},
    };
    auto& sceneRoot = root.AddComponent<SceneRoot>();
    for (const auto& [manager, name] : MANAGERS) {
        // A manager whose group has not registered its template yet stays unmade.
        if (Templates::Contains(name)) {
            sceneRoot.SetManagerTemplate(manager, name);
        }
    }
}

// Each instance has the plain void(GameObject&) shape that RegisterPlainManager takes, so one more
// simple manager needs only a line in RegisterShell.
template <class T>
void BuildManager(GameObject& root) {
    root.AddComponent<T>();
}

// The managers that are a component and nothing more, unless their group has laid one out already.
void RegisterPlainManager(const char* name, void (*builder)(GameObject&)) {
    // The first registration wins here: a group that wants its own layout for one of these names
    // has to register it before RegisterShell runs.
    if (!Templates::Contains(name)) {
        Templates::Register(name, builder);
    }
}

// The sound manager lays out its own sources and mixer, on the template's root.
void BuildSoundManager(GameObject& root) {
    Project::SoundManager::Build(root);
}

}  // namespace

void RegisterShell() {
    RegisterPlainManager(APP_DATA_TEMPLATE, &BuildManager<Project::AppData>);
    RegisterPlainManager(SOUND_MANAGER_TEMPLATE, &BuildSoundManager);
    RegisterPlainManager(PLAYER_MANAGER_TEMPLATE, &BuildManager<Project::PlayerManager>);
    RegisterPlainManager(NOTIFICATIONS_MANAGER_TEMPLATE, &BuildManager<Project::DesktopNotificationsManager>);
    // Unlike the managers above, the root is registered without asking whether the name is taken.
    Templates::Register(SceneRoot::TEMPLATE_NAME, &BuildSceneRoot);
}

}  // namespace VRDA::UI::Layout::Shell
