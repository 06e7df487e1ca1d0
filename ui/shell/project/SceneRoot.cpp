#include "ui/shell/project/SceneRoot.h"

#include <exception>
#include <utility>

#include "framework/Kestro.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"

namespace VRDA::UI::Project {

using Platform::Engine::FrameLoop;
using Platform::Engine::GameObject;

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
    Platform::Engine::PointerInput::SetMultiTouchEnabled(false);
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
