#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/ui/Color.h"
#include "ui/shell/project/SceneSingleton.h"

namespace Platform::Engine {
class FrameLoop;
}

namespace VRDA::UI::Api {
class GameApiManager;
class IApiErrorPolicy;
class IApiPlayerSink;
}  // namespace VRDA::UI::Api

namespace VRDA::UI::Common {
class OverlayCanvas;
}

namespace VRDA::Infrastructure::Repository::Device {
class ILocalNotificationsManager;
}

namespace VRDA::UI::Project {

class AppData;
class AssetLoader;
class DesktopNotificationsManager;
class DialogManager;
class DownloadManager;
class ErrorHandling;
class ItemUseManager;
class PlayerManager;
class ShopManager;
class SoundManager;
class TutorialManager;
class WebViewManager;

// The app's root object: made once by the start-up hook before the first scene, kept across every
// scene change, owner of the managers the screens share and the one place where scenes change.
// Screens, managers and adapters reach it as SceneRoot::I().
class SceneRoot final : public Utility::SceneSingleton<SceneRoot> {
public:
    static constexpr std::string_view TYPE_NAME = "SceneRoot";
    // The template the start-up hook instantiates, and the name its instance is given.
    static constexpr const char* TEMPLATE_NAME = "SceneRoot";
    // Seconds of every scene transition the root opens or closes.
    static constexpr float TRANSITION_DURATION = 0.15f;

    // The managers made from templates at creation, in the order they are made.
    enum class Manager : std::size_t {
        App,
        OverlayCanvas,
        Sound,
        Tutorial,
        Download,
        Shop,
        Player,
        Item,
        WebView,
        Dialog,
        NotificationsManager,
    };
    static constexpr std::size_t MANAGER_COUNT = static_cast<std::size_t>(Manager::NotificationsManager) + 1;

    SceneRoot();
    ~SceneRoot() override;

    // The start-up hook: instantiates the "SceneRoot" template as the object "SceneRoot".
    static void Init();
    // Adds the client's start-up hooks to loop: the framework's entry point, then Init.
    static void AddStartupHooks(Platform::Engine::FrameLoop& loop);

    // Editor values: the template a manager is made from when its property is still empty. An
    // empty name leaves the manager unmade.
    void SetManagerTemplate(Manager manager, std::string templateName);
    const std::string& ManagerTemplate(Manager manager) const;

    // False at once while another change runs. Otherwise loads the scene named name alone and
    // answers true once it is loaded, or false (with the names unchanged) when no scene has that
    // name or its builder failed. Any other failure faults the task; the change is over either way.
    Platform::Task<bool> ChangeScene(std::string name);

    // The overlay's transition cover: its colour, revealing and covering over TRANSITION_DURATION,
    // and whether it is up. Without an overlay they do nothing (and the cover is never up).
    void SetTransitionColor(Platform::UI::Color color);
    Platform::Task<void> OpenTransition();
    Platform::Task<void> CloseTransition();
    bool IsActiveTransition() const;

    // Stores false whatever the value: the HTTP log stays off in this client.
    void SetHTTPLog(bool value);
    // False shows the overlay's touch mask, which swallows every touch; true hides it.
    void SetEnableTouch(bool enable);
    void SetActiveLoadingAnime(bool active);

    // The error policy, made on first use.
    Project::ErrorHandling& ErrorHandling();

    // A manager that the template already holds is kept at creation; none of its kind is made.
    void SetOverlayCanvas(Common::OverlayCanvas* overlay) noexcept { m_overlayCanvas = overlay; }
    void SetDialog(DialogManager* dialog) noexcept { m_dialog = dialog; }
    void SetApp(AppData* app) noexcept { m_app = app; }
    void SetPlayer(PlayerManager* player) noexcept { m_player = player; }
    void SetSound(SoundManager* sound) noexcept { m_sound = sound; }

    AppData* App() const noexcept { return m_app; }
    Api::GameApiManager* Api() const noexcept { return m_api.get(); }
    AssetLoader* Asset() const noexcept { return m_asset.get(); }
    SoundManager* Sound() const noexcept { return m_sound; }
    ShopManager* Shop() const noexcept { return m_shop; }
    TutorialManager* Tutorial() const noexcept { return m_tutorial; }
    DownloadManager* Download() const noexcept { return m_download; }
    PlayerManager* Player() const noexcept { return m_player; }
    ItemUseManager* Item() const noexcept { return m_item; }
    Common::OverlayCanvas* OverlayCanvas() const noexcept { return m_overlayCanvas; }
    DialogManager* Dialog() const noexcept { return m_dialog; }
    WebViewManager* WebView() const noexcept { return m_webView; }
    const std::string& CurrentSceneName() const noexcept { return m_currentSceneName; }
    const std::string& PreSceneName() const noexcept { return m_preSceneName; }
    bool IsChangeScene() const noexcept { return m_isChangeScene; }
    bool ShowHTTPLog() const noexcept { return m_showHttpLog; }
    DesktopNotificationsManager* NotificationsManager() const noexcept { return m_notificationsManager; }

    // The local notifications' one channel.
    static constexpr const char* NOTIFICATION_CHANNEL_ID = "game_channel0";
    static constexpr const char* NOTIFICATION_CHANNEL_NAME = "Default Game Channel";
    static constexpr const char* NOTIFICATION_CHANNEL_DESCRIPTION = "Generic notifications";

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Makes the manager from its template as a child of the root (the first one in the instance's
    // tree); null when no template is set.
    template <class T>
    T* MakeManager(Manager manager);
    void RegisterLinks();

    Platform::Task<void> FirstFrame();
    Platform::Task<bool> RunChange(std::string name);
    Platform::Task<bool> LoadScene(std::string name);
    // Awaits the close step of every screen of the loaded scenes.
    Platform::Task<void> CloseLeavingScenes();

    std::array<std::string, MANAGER_COUNT> m_managerTemplates;
    std::unique_ptr<Api::GameApiManager> m_api;
    std::unique_ptr<AssetLoader> m_asset;
    std::unique_ptr<Project::ErrorHandling> m_errorHandling;
    AppData* m_app = nullptr;
    SoundManager* m_sound = nullptr;
    ShopManager* m_shop = nullptr;
    PlayerManager* m_player = nullptr;
    ItemUseManager* m_item = nullptr;
    TutorialManager* m_tutorial = nullptr;
    DownloadManager* m_download = nullptr;
    WebViewManager* m_webView = nullptr;
    Common::OverlayCanvas* m_overlayCanvas = nullptr;
    DialogManager* m_dialog = nullptr;
    DesktopNotificationsManager* m_notificationsManager = nullptr;
    std::shared_ptr<Infrastructure::Repository::Device::ILocalNotificationsManager> m_notificationsLink;
    std::shared_ptr<Api::IApiErrorPolicy> m_errorPolicyLink;
    std::shared_ptr<Api::IApiPlayerSink> m_playerSinkLink;
    std::string m_currentSceneName;
    std::string m_preSceneName;
    bool m_isInstance = false;
    bool m_isChangeScene = false;
    bool m_showHttpLog = false;
    Platform::Task<void> m_firstFrame;
};

}  // namespace VRDA::UI::Project
