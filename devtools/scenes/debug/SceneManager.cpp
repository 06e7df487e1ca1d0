#include "devtools/scenes/debug/SceneManager.h"

#include <string>

#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::DebugScene {

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    const Platform::Engine::WeakRef<SceneManager> self(this);
    if (m_parts.gameStartButton != nullptr) {
        // Not awaited: the scene root refuses a second change while the first runs.
        m_parts.gameStartButton->OnClick().AddListener([self] {
            if (self) {
                Platform::Task<void> change = self->ChangeScene(Defines::SceneConstant::Type::Splash);
            }
        });
    }
    if (m_parts.fightBgmChangeButton != nullptr && m_parts.fightBgmChangeButton->Button() != nullptr) {
        m_parts.fightBgmChangeButton->Button()->OnClick().AddListener([self] {
            if (self) {
                self->OnClickFightBgmChange();
            }
        });
    }
    if (m_parts.fightBgmFileNameInputField != nullptr) {
        // The typed name is read by nothing.
        m_parts.fightBgmFileNameInputField->OnEndEdit().AddListener([](const std::string&) {});
    }
    if (Project::SceneRoot* root = Project::SceneRoot::I()) {
        Platform::Task<void> open = root->OpenTransition();
        co_await open;
    }
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    co_return;
}

void SceneManager::OnClickFightBgmChange() {
    ::VRDA::UI::Component::Button::ToggleButton& toggle = *m_parts.fightBgmChangeButton;
    toggle.SetState(!toggle.IsOn());
    toggle.SetText(toggle.IsOn() ? SWITCH_ON : SWITCH_OFF);
}

}  // namespace VRDA::UI::Scene::DebugScene
