#pragma once

#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace Platform::UI {
class Button;
class InputField;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Button {
class ToggleButton;
}

namespace VRDA::UI::Scene::DebugScene {

// A developer's way into the normal start-up: a start button that leads to the splash screen, and
// a fight music switch with a file name field that change nothing but their own widgets (no code
// reads them; they are gone with the scene).
class SceneManager final : public Scene::SceneBase {
public:
    static constexpr const char* SWITCH_ON = "ON";
    static constexpr const char* SWITCH_OFF = "OFF";

    struct Parts {
        Platform::UI::Button* gameStartButton = nullptr;
        ::VRDA::UI::Component::Button::ToggleButton* fightBgmChangeButton = nullptr;
        Platform::UI::InputField* fightBgmFileNameInputField = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    void OnClickFightBgmChange();

    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::DebugScene
