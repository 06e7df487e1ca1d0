#pragma once

#include <functional>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Common {

// The frame's back button; each screen, and each of its sub-panels, registers what it does.
class BackButton final : public Platform::Engine::Component {
public:
    using Callback = std::function<Platform::Task<void>()>;

    void SetButtonObject(Platform::Engine::GameObject* buttonObject) noexcept {
        m_buttonObject = buttonObject;
    }

    void SetActive(bool isActive);
    // A later call replaces the handler.
    void RegisterClickButtonCallback(Callback callback) { m_OnClickButtonCallback = std::move(callback); }
    // Bound to the button: the tap sound, then the handler when there is one.
    void OnClickButton();

    // The handler's last run, for those who wait on it.
    const Platform::Task<void>& LastClick() const noexcept { return m_lastClick; }

private:
    Platform::Engine::GameObject* m_buttonObject = nullptr;
    Callback m_OnClickButtonCallback;
    Platform::Task<void> m_lastClick;
};

}  // namespace VRDA::UI::Scene::Common
