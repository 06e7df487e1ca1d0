#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/UIEvent.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
}

namespace VRDA::UI::Common {

// The base of the screens' panels: a show slides the side roots in and fades the panel in, a
// hide does the reverse. Both run in scaled game time, so a screen that speeds the game up
// shows its panels faster.
class UIPanelBase : public Platform::Engine::Component {
public:
    static constexpr float TRANSITION_DURATION = 0.13f;

    struct Parts {
        Platform::Engine::GameObject* leftRootObject = nullptr;
        Platform::Engine::GameObject* centerRootObject = nullptr;
        Platform::Engine::GameObject* rightRootObject = nullptr;
        Platform::UI::CanvasGroup* canvasGroup = nullptr;
    };

    // Half the reference width to either side.
    const Platform::Engine::Vector3 HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION;
    const Platform::Engine::Vector3 HIDE_STATE_LEFT_ROOT_OBJECT_POSITION;

    UIPanelBase();

    // Called by the template builder before the panel awakens.
    void SetPanelParts(const Parts& parts) { m_parts = parts; }
    const Parts& PanelParts() const noexcept { return m_parts; }

    Platform::Task<void> Show();
    Platform::Task<void> Hide();
    float GrtTrasitionDuration() const noexcept { return TRANSITION_DURATION; }

    // Raised when a show or a hide has finished.
    Platform::UI::UIEvent<> PanelInMoveEvent;
    Platform::UI::UIEvent<> PanelOutMoveEvent;

protected:
    virtual void OnFinishShow() {}
    virtual void OnFinishHide() {}

    void Awake() override;

private:
    // Moves the side roots from their start to their end places while the opacity goes from
    // one value to the other, one step per frame until the duration has passed. It ends with the
    // panel.
    Platform::Engine::OwnedTask<void> Move(bool show);
    void Place(float t, bool show);

    Parts m_parts;
};

}  // namespace VRDA::UI::Common
