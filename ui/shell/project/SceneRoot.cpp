#include "ui/shell/project/SceneRoot.h"

#include <exception>
#include <utility>

#include "framework/Kestro.h"
#include "infrastructure/repository/device/ILocalNotificationsManager.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "ui/shell/project/DesktopNotificationsManager.h"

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

}  // namespace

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

void SceneRoot::SetManagerTemplate(Manager manager, std::string templateName) {
    m_managerTemplates.at(static_cast<std::size_t>(manager)) = std::move(templateName);
}

const std::string& SceneRoot::ManagerTemplate(Manager manager) const {
    return m_managerTemplates.at(static_cast<std::size_t>(manager));
}

void SceneRoot::Awake() {
    if (!CheckInstance()) {
        return;
    }
    Platform::Log::SetEnabled(false);
    m_showHttpLog = false;
    Platform::Engine::DontDestroyOnLoad(&GetGameObject());
    m_currentSceneName = Platform::Engine::SceneManager::GetActiveScene().Name();
    m_preSceneName.clear();
    if (m_notificationsManager == nullptr) {
        m_notificationsManager = MakeManager<DesktopNotificationsManager>(Manager::NotificationsManager);
        if (m_notificationsManager != nullptr) {
            m_notificationsManager->Initialize(
                {{NOTIFICATION_CHANNEL_ID, NOTIFICATION_CHANNEL_NAME, NOTIFICATION_CHANNEL_DESCRIPTION}});
        }
    }
    RegisterLinks();
    Platform::Engine::PointerInput::SetMultiTouchEnabled(false);
}

template <class T>
T* SceneRoot::MakeManager(Manager manager) {
    const std::string& templateName = ManagerTemplate(manager);
    if (templateName.empty()) {
        return nullptr;
    }
    GameObject* object = Platform::Engine::Templates::Instantiate(templateName, &GetGameObject(), true);
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        throw Platform::InvalidOperationException("the template \"" + templateName +
                                                  "\" has no manager of its kind");
    }
    return component;
}

// The upward links of the layers below: they reach this root's managers while it lives.
void SceneRoot::RegisterLinks() {
    if (m_notificationsManager != nullptr) {
        m_notificationsLink = std::make_shared<NotificationsLink>(m_notificationsManager);
        Device::LocalNotificationsManager::Register(m_notificationsLink);
    }
}

void SceneRoot::OnDestroy() {
    // Only what this root registered is taken back; a second root registers nothing.
    if (m_notificationsLink && Device::LocalNotificationsManager::Instance() == m_notificationsLink) {
        Device::LocalNotificationsManager::Register(nullptr);
    }
}

void SceneRoot::Start() {
    m_firstFrame = FirstFrame();
}

Platform::Task<void> SceneRoot::FirstFrame() {
    FrameLoop& loop = FrameLoop::Require();
    loop.SetVSyncCount(0);
    loop.SetTargetFrameRate(30);
    co_return;
}

void SceneRoot::SetHTTPLog(bool) {
    m_showHttpLog = false;
}

Platform::Task<bool> SceneRoot::ChangeScene(std::string name) {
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
        Platform::Engine::Time::SetTimeScale(1);
        Platform::Task<bool> load = LoadScene(name);
        const bool loaded = co_await load;
        if (loaded) {
            m_preSceneName = std::exchange(m_currentSceneName, std::move(name));
        }
        m_isChangeScene = false;
        co_return loaded;
    } catch (...) {
        m_isChangeScene = false;
        throw;
    }
}

Platform::Task<bool> SceneRoot::LoadScene(std::string name) {
    std::exception_ptr failure;
    try {
        Platform::Task<void> load = Platform::Engine::SceneManager::LoadSceneAsync(name);
        co_await load;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        co_return true;
    }
    std::string reason = "unknown error";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    Platform::Log::Error("scene \"" + name + "\" could not be loaded: " + reason);
    co_return false;
}

}  // namespace VRDA::UI::Project
