/*
 * Holds the buttons and one replaceable handler for each, and joins the two when a click arrives.
 * The parts must be set before Start, which attaches the listeners, while handlers may be
 * registered or exchanged at any time.
 */
#pragma once

#include "ui/shell/common/DialogBase.h"

namespace Platform::UI {
class Button;
}
namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Title::TIT001::UI {

// A three-button dialog whose buttons each run the handler registered for them; a tap without one
// does nothing. Its gauge group is part of the template only.
class CacheClearDialog final : public VRDA::UI::Common::DialogBase {
public:
    struct ButtonParts {
        Platform::UI::Button* leftButton = nullptr;
        Platform::UI::Button* rightButton = nullptr;
        Platform::UI::Button* centerButton = nullptr;
        Platform::Engine::GameObject* gaugeGroup = nullptr;
    };

    // Only stores the pointers: buttons passed in after Start has run get no listener.
    void SetButtonParts(const ButtonParts& parts) { m_buttonParts = parts; }
    const ButtonParts& GetButtonParts() const noexcept { return m_buttonParts; }

    // Replaces the earlier handler instead of adding to it; registering an empty one turns the
    // button's action off.
    void RegisterClickLeftButtonCallback(ClickCallback callback) {
        m_OnClickLeftButtonCallback = std::move(callback);
    }
    void RegisterClickRightButtonCallback(ClickCallback callback) {
        m_OnClickRightButtonCallback = std::move(callback);
    }
    void RegisterClickCenterButtonCallback(ClickCallback callback) {
        m_OnClickCenterButtonCallback = std::move(callback);
    }

    // Returns the handler's task, so code that calls this directly can await the outcome; with no
    // handler the task is already complete.
    Platform::Task<void> OnClickLeftButton() { return Run(m_OnClickLeftButtonCallback); }
    Platform::Task<void> OnClickRightButton() { return Run(m_OnClickRightButtonCallback); }
    Platform::Task<void> OnClickCenterButton() { return Run(m_OnClickCenterButtonCallback); }

protected:
    void Start() override;

private:
    static Platform::Task<void> Run(const ClickCallback& callback);

    ButtonParts m_buttonParts;
    ClickCallback m_OnClickLeftButtonCallback;
    ClickCallback m_OnClickRightButtonCallback;
    ClickCallback m_OnClickCenterButtonCallback;
};

}  // namespace VRDA::UI::Scene::Title::TIT001::UI
