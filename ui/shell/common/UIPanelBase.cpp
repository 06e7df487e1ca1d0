/*
 * Runs a panel's show and hide through one per-frame loop that differs only in direction. Awake
 * leaves the panel hidden and inactive; Show activates it before the loop starts, and a finished
 * hide deactivates it again. The end of a run is announced through the panel's events.
 */
#include "ui/shell/common/UIPanelBase.h"

#include <algorithm>

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace VRDA::UI::Common {

using Platform::Task;
using Platform::Engine::Vector3;

namespace {
constexpr float HALF_WIDTH = Platform::UI::Canvas::REFERENCE_WIDTH / 2;

void SetPosition(Platform::Engine::GameObject* object, Vector3 position) {
    if (object) {
        object->GetTransform().SetLocalPosition(position);
    }
}
}  // namespace

UIPanelBase::UIPanelBase()
    : HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION{HALF_WIDTH, 0, 0},
      HIDE_STATE_LEFT_ROOT_OBJECT_POSITION{-HALF_WIDTH, 0, 0} {}

void UIPanelBase::Awake() {
    if (m_parts.canvasGroup) {
        m_parts.canvasGroup->SetAlpha(0);
    }
    SetPosition(m_parts.leftRootObject, HIDE_STATE_LEFT_ROOT_OBJECT_POSITION);
    SetPosition(m_parts.rightRootObject, HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION);
    // The overridable hooks listen to the same events as outside code, so Move has to raise only
    // the event.
    PanelInMoveEvent.AddListener([this] { OnFinishShow(); });
    PanelOutMoveEvent.AddListener([this] { OnFinishHide(); });
    GetGameObject().SetActive(false);
}

Task<void> UIPanelBase::Show() {
    GetGameObject().SetActive(true);
    return Move(true);
}

Task<void> UIPanelBase::Hide() {
    // A hide starts with both roots at their shown place, wherever they were before.
    SetPosition(m_parts.rightRootObject, Vector3::Zero());
    SetPosition(m_parts.leftRootObject, Vector3::Zero());
    return Move(false);
}

void UIPanelBase::Place(float t, bool show) {
    // The last step usually overshoots: 0.15 s of 0.13 s gives about 1.15, clamped to 1 so that
    // the panel ends exactly in place.
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    const auto slide = [&](Platform::Engine::GameObject* root, Vector3 hidden) {
        if (root) {
            root->GetTransform().SetLocalPosition(show ? Vector3::Slerp(hidden, Vector3::Zero(), clamped)
                                                       : Vector3::Slerp(Vector3::Zero(), hidden, clamped));
        }
    };
    slide(m_parts.rightRootObject, HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION);
    slide(m_parts.leftRootObject, HIDE_STATE_LEFT_ROOT_OBJECT_POSITION);
    if (m_parts.canvasGroup) {
        m_parts.canvasGroup->SetAlpha(show ? clamped : 1 - clamped);
    }
}

Platform::Engine::OwnedTask<void> UIPanelBase::Move(bool show) {
    float elapsed = 0;
    while (true) {
        elapsed += Platform::Engine::Time::DeltaTime();
        Place(elapsed / TRANSITION_DURATION, show);
        auto frame = Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
        co_await frame;
        // Tested after the wait, so the final placement gets its frame before the event is raised.
        // Frames of 0.05 s give three steps, at 0.05, 0.10 and 0.15.
        if (elapsed >= TRANSITION_DURATION) {
            break;
        }
    }
    if (show) {
        PanelInMoveEvent.Invoke();
    } else {
        // Listeners are called before the panel is switched off.
        PanelOutMoveEvent.Invoke();
        GetGameObject().SetActive(false);
    }
}

}  // namespace VRDA::UI::Common
