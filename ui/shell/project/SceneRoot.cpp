/*
 * Builds the shared managers once, exposes some of them to the layers below through links, and
 * runs scene changes one at a time. Awake makes the managers that are still unset, wires them to
 * each other and to the API, and registers the links; Start then launches the asynchronous
 * first-frame step. ChangeScene refuses while m_isChangeScene is set; otherwise it closes the
 * leaving screens, clears the asset cache, loads the new scene and shifts the scene names.
 * OnDestroy takes the links back. A manager without a template stays null, so its pointer is
 * tested before use.
 */
#include "ui/shell/project/SceneRoot.h"

#include <exception>
#include <utility>
#include <vector>

#include "framework/Kestro.h"
#include "infrastructure/api/ISystemApi.h"
#include "infrastructure/repository/device/ILocalNotificationsManager.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "ui/api/ApiLinks.h"
#include "ui/api/GameApiManager.h"
#include "ui/api/IApiErrorPolicy.h"
#include "ui/api/IApiPlayerSink.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TapEffectGenerator.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/common/TransitionBase.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/DesktopNotificationsManager.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/DownloadManager.h"
#include "ui/shell/project/ErrorHandling.h"
#include "ui/shell/project/ItemUseManager.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneBase.h"
#include "ui/shell/project/ShopManager.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"
#include "ui/shell/project/WebViewManager.h"
#include "ui/shell/scene/common/SceneTransition.h"

namespace VRDA::UI::Project {

using Platform::Engine::FrameLoop;
using Platform::Engine::GameObject;
using Platform::Engine::WeakRef;
namespace Device = Infrastructure::Repository::Device;

namespace {

// What the repositories hold of the root's notification manager. It follows the manager weakly:
// once the manager is gone it makes no notifications, as a device without the service.
class NotificationsLink final : public Device::ILocalNotificationsManager {
public:
    explicit NotificationsLink(DesktopNotificationsManager* manager) : m_manager(manager) {}

    std::unique_ptr<Device::GameNotification> CreateNotification() override {
        // The weak reference is resolved anew on each call, here and in the methods below, because
        // the manager can go between two calls while the repositories still hold this link.
        auto* manager = m_manager.Get();
        return manager ? manager->CreateNotification() : nullptr;
    }
    std::shared_ptr<const Device::PendingNotification> FindPending(std::int32_t id) const override {
        auto* manager = m_manager.Get();
        return manager ? manager->FindPending(id) : nullptr;
    }
    void CancelNotification(std::int32_t id) override {
        if (auto* manager = m_manager.Get()) {
            manager->CancelNotification(id);
        }
    }
    std::shared_ptr<Device::PendingNotification> ScheduleNotification(
        const Device::GameNotification& notification) override {
        if (auto* manager = m_manager.Get()) {
            return manager->ScheduleNotification(notification);
        }
        // Without a manager the caller still gets a record, never null: a copy of its notification
        // with the second field false. Nothing is scheduled, and a later FindPending does not find
        // it.
        return std::make_shared<Device::PendingNotification>(
            Device::PendingNotification{notification, false});
    }
    void CancelAllNotifications() override {
        if (auto* manager = m_manager.Get()) {
            manager->CancelAllNotifications();
        }
    }

private:
    WeakRef<DesktopNotificationsManager> m_manager;
};

// The adapters' error policy: the root's, made on the first failure that reaches it.
class ErrorPolicyLink final : public Api::IApiErrorPolicy {
public:
    explicit ErrorPolicyLink(SceneRoot* root) : m_root(root) {}

    Platform::Task<bool> ProcError(Infrastructure::Response::ResponseSimple response) override {
        return m_root->ErrorHandling().ProcError(std::move(response));
    }

private:
    WeakRef<SceneRoot> m_root;
};

// The adapters' player sink: the root's player manager while it lives; without one the counts go
// nowhere, as a scene without a header shows none.
class PlayerSinkLink final : public Api::IApiPlayerSink {
public:
    // The player may be null when its template is unset; the link is registered all the same, and
    // both setters then drop their values.
    explicit PlayerSinkLink(PlayerManager* player) : m_player(player) {}

    void SetCrystal(std::int32_t freeCrystal, std::int32_t paidCrystal) override {
        if (PlayerManager* player = m_player.Get()) {
            player->SetCrystal(freeCrystal, paidCrystal);
        }
    }
    void SetFightStar(std::int32_t fightStar) override {
        if (PlayerManager* player = m_player.Get()) {
            player->SetFightStar(fightStar);
        }
    }

private:
    WeakRef<PlayerManager> m_player;
};

// Answers null for a missing overlay, a missing transition and a transition of another type alike,
// so callers need a single null test before they use what only SceneTransition offers.
Scene::Common::SceneTransition* AsSceneTransition(const Common::OverlayCanvas* overlay) {
    return overlay ? dynamic_cast<Scene::Common::SceneTransition*>(overlay->Transition()) : nullptr;
}

}  // namespace

// Constructor and destructor are defaulted here, not in the header, because the unique_ptr members
// hold types that are only forward-declared there, and deleting them needs the complete types.
SceneRoot::SceneRoot() = default;
SceneRoot::~SceneRoot() = default;

void SceneRoot::Init() {
    GameObject* root = Platform::Engine::Templates::Instantiate(TEMPLATE_NAME);
    root->SetName(TEMPLATE_NAME);
}

void SceneRoot::AddStartupHooks(FrameLoop& loop) {
    loop.AddStartupHook(&KestroFramework::Kestro::EntryPoint);
    loop.AddStartupHook(&SceneRoot::Init);
}

// MakeManager reads the name during Awake, so one set later makes nothing. The at() call throws
// std::out_of_range for a value past the last manager.
void SceneRoot::SetManagerTemplate(Manager manager, std::string templateName) {
    m_managerTemplates.at(static_cast<std::size_t>(manager)) = std::move(templateName);
}

const std::string& SceneRoot::ManagerTemplate(Manager manager) const {
    return m_managerTemplates.at(static_cast<std::size_t>(manager));
}

void SceneRoot::Awake() {
    // When this check fails, m_isInstance stays false and nothing is made or registered, which is
    // what lets Start and OnDestroy tell such a root from the real one.
    if (!CheckInstance()) {
        return;
    }
    m_isInstance = true;
    Platform::Log::SetEnabled(false);
    m_showHttpLog = false;
    // The managers made below are children of this object, so keeping it keeps them through scene
    // changes as well.
    Platform::Engine::DontDestroyOnLoad(&GetGameObject());
    // The scene already active counts as the current one, so the first successful change has a
    // name to move into m_preSceneName.
    m_currentSceneName = Platform::Engine::SceneManager::GetActiveScene().Name();
    if (m_app == nullptr) {
        m_app = MakeManager<AppData>(Manager::App);
    }
    if (m_overlayCanvas == nullptr) {
        m_overlayCanvas = MakeManager<Common::OverlayCanvas>(Manager::OverlayCanvas);
    }
    if (m_sound == nullptr) {
        m_sound = MakeManager<SoundManager>(Manager::Sound);
    }
    if (m_tutorial == nullptr) {
        m_tutorial = MakeManager<TutorialManager>(Manager::Tutorial);
    }
    if (m_download == nullptr) {
        m_download = MakeManager<DownloadManager>(Manager::Download);
    }
    if (m_shop == nullptr) {
        m_shop = MakeManager<ShopManager>(Manager::Shop);
    }
    if (m_player == nullptr) {
        m_player = MakeManager<PlayerManager>(Manager::Player);
    }
    if (m_item == nullptr) {
        m_item = MakeManager<ItemUseManager>(Manager::Item);
    }
    if (m_webView == nullptr) {
        m_webView = MakeManager<WebViewManager>(Manager::WebView);
        if (m_webView != nullptr) {
            m_webView->Init();
        }
    }
    if (m_dialog == nullptr) {
        m_dialog = MakeManager<DialogManager>(Manager::Dialog);
    }
    // Linked after both blocks above, so it holds whether the overlay and the dialog manager were
    // made here or were already set.
    if (m_dialog != nullptr && m_overlayCanvas != nullptr) {
        m_dialog->SetOverlayCanvas(m_overlayCanvas);
    }
    m_preSceneName.clear();
    // The asset loader is made only together with the API manager. Its lambda goes through this
    // and asks for AssetApi() when it is called, so the loader depends on the root and m_api still
    // being there at that moment.
    if (!m_api) {
        m_api = std::make_unique<Api::GameApiManager>();
        if (!m_asset) {
            m_asset = std::make_unique<AssetLoader>(AssetLoader::Links{
                [this]() -> Infrastructure::Api::IAssetApi& { return m_api->AssetApi(); }, {}});
        }
    }
    // Has to follow the block that makes m_asset. The sound manager gets a plain pointer; the root
    // keeps the ownership.
    if (m_sound != nullptr) {
        m_sound->SetAssetLoader(m_asset.get());
    }
    if (m_app != nullptr) {
        m_app->SetSettingApiSource(
            [this]() -> Infrastructure::Api::ISettingApi& { return m_api->SettingApi(); });
        // m_sound is looked up on each call, not captured, so a root without a sound manager
        // simply ignores volume changes.
        m_app->SetVolumeTarget([this](float bgmVolume, float seVolume, float voiceVolume) {
            if (m_sound != nullptr) {
                m_sound->SetBgmVolume(bgmVolume);
                m_sound->SetSeVolume(seVolume);
                m_sound->SetVoiceVolume(voiceVolume);
            }
        });
    }
    if (m_notificationsManager == nullptr) {
        m_notificationsManager = MakeManager<DesktopNotificationsManager>(Manager::NotificationsManager);
        if (m_notificationsManager != nullptr) {
            // Only a manager made in this block is initialized, with the single channel the client
            // uses, and that happens before RegisterLinks makes it reachable for the repositories.
            m_notificationsManager->Initialize(
                {{NOTIFICATION_CHANNEL_ID, NOTIFICATION_CHANNEL_NAME, NOTIFICATION_CHANNEL_DESCRIPTION}});
        }
    }
    // Comes after the managers are made, because the links capture the pointers as they stand now.
    // A player given through SetPlayer after this point is not followed by the sink.
    RegisterLinks();
    Platform::Engine::PointerInput::SetMultiTouchEnabled(false);
}

template <class T>
T* SceneRoot::MakeManager(Manager manager) {
    const std::string& templateName = ManagerTemplate(manager);
    // An empty name is a permitted set-up and yields null, whereas a template that lacks the
    // expected component is a broken one and throws below.
    if (templateName.empty()) {
        return nullptr;
    }
    GameObject* object = Platform::Engine::Templates::Instantiate(templateName, &GetGameObject(), true);
    T* component = object->GetComponentInChildren<T>(true);
    if (component == nullptr) {
        throw Platform::InvalidOperationException("the template \"" + templateName +
                                                  "\" has no manager of its kind");
    }
    return component;
}

// The upward links of the layers below: they reach this root's managers while it lives.
void SceneRoot::RegisterLinks() {
    // The links are also kept as members so that OnDestroy can compare them with what is
    // registered at that time.
    m_errorPolicyLink = std::make_shared<ErrorPolicyLink>(this);
    Api::ApiLinks::RegisterErrorPolicy(m_errorPolicyLink);
    m_playerSinkLink = std::make_shared<PlayerSinkLink>(m_player);
    Api::ApiLinks::RegisterPlayerSink(m_playerSinkLink);
    // Unlike the player sink, this link is registered only when there is a manager; otherwise the
    // repositories keep whatever was registered before.
    if (m_notificationsManager != nullptr) {
        m_notificationsLink = std::make_shared<NotificationsLink>(m_notificationsManager);
        Device::LocalNotificationsManager::Register(m_notificationsLink);
    }
}

// Each registration is compared by identity before it is cleared, so one that has since replaced
// this root's link stays in place. The Has checks come first because the getters they guard return
// references.
void SceneRoot::OnDestroy() {
    // Only what this root registered is taken back; a second root registers nothing.
    if (m_errorPolicyLink && Api::ApiLinks::HasErrorPolicy() &&
        &Api::ApiLinks::ErrorPolicy() == m_errorPolicyLink.get()) {
        Api::ApiLinks::RegisterErrorPolicy(nullptr);
    }
    if (m_playerSinkLink && Api::ApiLinks::HasPlayerSink() &&
        &Api::ApiLinks::PlayerSink() == m_playerSinkLink.get()) {
        Api::ApiLinks::RegisterPlayerSink(nullptr);
    }
    if (m_notificationsLink && Device::LocalNotificationsManager::Instance() == m_notificationsLink) {
        Device::LocalNotificationsManager::Register(nullptr);
    }
}

void SceneRoot::Start() {
    // A second root is on its way out and starts nothing.
    if (!m_isInstance) {
        return;
    }
    // The task is kept in a member, since Start cannot await it and returns while the step may
    // still be running.
    m_firstFrame = FirstFrame();
}

Platform::Task<void> SceneRoot::FirstFrame() {
    FrameLoop& loop = FrameLoop::Require();
    loop.SetVSyncCount(0);
    loop.SetTargetFrameRate(30);
    // A failure has been shown by the error policy inside the call; start-up goes on either way.
    Platform::Task<Infrastructure::Response::ResponseSimple> init = m_api->SystemApi().Init();
    // The response is discarded. The wait still matters: the setting data is loaded only after
    // this call has finished.
    co_await init;
    if (m_app != nullptr) {
        Platform::Task<void> settings = m_app->LoadSettingData();
        co_await settings;
    }
}

void SceneRoot::SetTransitionColor(Platform::UI::Color color) {
    if (auto* transition = AsSceneTransition(m_overlayCanvas)) {
        transition->SetColor(color);
    }
}

Platform::Task<void> SceneRoot::OpenTransition() {
    // Opening and closing use only the base transition, so they work with any type of cover;
    // colour and the active test need a SceneTransition.
    if (m_overlayCanvas == nullptr || m_overlayCanvas->Transition() == nullptr) {
        co_return;
    }
    Platform::Task<void> open = m_overlayCanvas->Transition()->Open(TRANSITION_DURATION);
    co_await open;
}

Platform::Task<void> SceneRoot::CloseTransition() {
    if (m_overlayCanvas == nullptr || m_overlayCanvas->Transition() == nullptr) {
        co_return;
    }
    Platform::Task<void> close = m_overlayCanvas->Transition()->Close(TRANSITION_DURATION);
    co_await close;
}

bool SceneRoot::IsActiveTransition() const {
    const auto* transition = AsSceneTransition(m_overlayCanvas);
    // Only a SceneTransition is asked; a cover of another type is reported as not active.
    return transition != nullptr && transition->IsActive();
}

void SceneRoot::SetHTTPLog(bool) {
    m_showHttpLog = false;
}

void SceneRoot::SetEnableTouch(bool enable) {
    if (m_overlayCanvas != nullptr && m_overlayCanvas->TouchMask() != nullptr) {
        m_overlayCanvas->TouchMask()->SetActive(!enable);
    }
}

void SceneRoot::SetActiveLoadingAnime(bool active) {
    if (m_overlayCanvas != nullptr && m_overlayCanvas->LoadingAnimation() != nullptr) {
        m_overlayCanvas->LoadingAnimation()->SetActive(active);
    }
}

ErrorHandling& SceneRoot::ErrorHandling() {
    if (!m_errorHandling) {
        // The object is never replaced afterwards, so the returned reference stays good for as
        // long as the root lives.
        m_errorHandling = std::make_unique<Project::ErrorHandling>();
    }
    return *m_errorHandling;
}

Platform::Task<bool> SceneRoot::ChangeScene(std::string name) {
    // A refused change returns before it touches anything: no screen is closed, no cache is
    // cleared and the names stay as they are.
    if (m_isChangeScene) {
        co_return false;
    }
    Platform::Task<bool> change = RunChange(std::move(name));
    const bool loaded = co_await change;
    co_return loaded;
}

Platform::Task<bool> SceneRoot::RunChange(std::string name) {
    // Set before the first wait, so that a change asked for meanwhile is refused; cleared on every
    // way out, so that a failed change does not refuse every later one.
    m_isChangeScene = true;
    try {
        // Time scale, tap effect and its rotation go back to their defaults before the close steps
        // run, so nothing the leaving screen set there carries over to the next one.
        Platform::Engine::Time::SetTimeScale(1);
        if (m_overlayCanvas != nullptr && m_overlayCanvas->TapEffect() != nullptr) {
            m_overlayCanvas->TapEffect()->ChangeNormalEffect();
            m_overlayCanvas->TapEffect()->SetEulerAngles(0, 0, 0);
        }
        // A change asked of the root directly (the error policy's, the frame's) closes the leaving
        // screen as its own change would; one that already closed itself is not closed again.
        Platform::Task<void> close = CloseLeavingScenes();
        // The close steps finish before the asset cache is cleared and the load begins, so a
        // closing screen still has both its scene and the cached assets.
        co_await close;
        if (m_asset) {
            m_asset->CacheClear();
            m_asset->SetEnabledLocalLoad(false);
        }
        // LoadScene gets a copy of the name, because the original is still needed for the
        // bookkeeping after the load.
        Platform::Task<bool> load = LoadScene(name);
        const bool loaded = co_await load;
        // The overlay stays, but what it showed for the screen that went goes with that screen; a
        // load refused before the screen went leaves the screen its dialogs.
        if (m_dialog != nullptr) {
            m_dialog->EndDialogsOfLeftScreens();
        }
        if (loaded) {
            // The old current name moves to m_preSceneName and the new one takes its place: with
            // TIT001 current, a change to MYP001 leaves TIT001 as previous and MYP001 as current.
            // After a load that answered false both names stay.
            m_preSceneName = std::exchange(m_currentSceneName, std::move(name));
            // A step of the screen that went may have ended with it while it held the touch mask up;
            // the new screen starts with touch and raises the mask itself when it needs to.
            SetEnableTouch(true);
        }
        m_isChangeScene = false;
        co_return loaded;
    } catch (...) {
        // Rethrown once the flag is down, so the failure reaches whoever awaits ChangeScene while
        // the next request is accepted again.
        m_isChangeScene = false;
        throw;
    }
}

Platform::Task<void> SceneRoot::CloseLeavingScenes() {
    // The screens are gathered first and held weakly, because each close step can suspend, and a
    // screen further down the list may be destroyed meanwhile. Each one is looked up again just
    // before its turn.
    std::vector<Platform::Engine::WeakRef<Scene::SceneBase>> leaving;
    for (Scene::SceneBase* scene : Platform::Engine::GameObject::FindObjectsOfType<Scene::SceneBase>())
        leaving.emplace_back(scene);
    for (const auto& each : leaving) {
        Scene::SceneBase* scene = each.Get();
        if (scene == nullptr)
            continue;
        // A close step that fails must not keep the player on a covered screen: the change goes on.
        try {
            // Screens close one after another. Close answers the same step on repeated calls, so a
            // screen that started its own change is only waited for here. An exception not derived
            // from std::exception is not caught below and ends the change through RunChange.
            Platform::Task<void> close = scene->Close();
            co_await close;
        } catch (const std::exception& error) {
            Platform::Log::Error("the close step of \"" + m_currentSceneName + "\" failed: " + error.what());
        }
    }
}

// Turns every exception of the load into the answer false plus a log line. The name is taken by
// value, so the coroutine has its own copy across the wait.
Platform::Task<bool> SceneRoot::LoadScene(std::string name) {
    std::exception_ptr failure;
    try {
        Platform::Task<void> load = Platform::Engine::SceneManager::LoadSceneAsync(name);
        co_await load;
    } catch (...) {
        // Only stored here; the handling follows outside the handler, where the normal path has
        // already returned true.
        failure = std::current_exception();
    }
    if (!failure) {
        co_return true;
    }
    std::string reason = "unknown error";
    try {
        // Rethrowing is how the text is read out of the stored exception. One not derived from
        // std::exception has no what(), so the reason stays "unknown error".
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    Platform::Log::Error("scene \"" + name + "\" could not be loaded: " + reason);
    co_return false;
}

}  // namespace VRDA::UI::Project
