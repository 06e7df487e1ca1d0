#pragma once

#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace VRDA::UI::Component::Button {

// A button that tells a tap from a finger kept on it: a release fires onClick, a second of
// holding fires onHold instead. A press during which the button itself moved (a list scrolled
// under the finger), a drag or a finger that left the button fires neither.
class HoldButton : public Platform::UI::Selectable {
public:
    static constexpr float HOLD_TIME = 1.0f;
    // How far the button may move, per axis, while it is held.
    static constexpr float HOLD_THRESHOLD = 2.0f;

    Platform::UI::UIEvent<> onClick;
    Platform::UI::UIEvent<> onHold;

    // Without a hold handler no hold is timed, and every plain release is a click.
    void SetRegisterdHoldEvent(bool isRegisterd) noexcept { m_isRegisterdHoldEvent = isRegisterd; }
    // Ends the pressed look now.
    void SetOnPointerUP();

    void OnPointerDown(Platform::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Platform::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Platform::Engine::PointerEventData& eventData) override;

    bool IsHold() const noexcept { return m_isHold; }

private:
    Platform::Engine::Routine HoldRoutine();
    bool MovedSincePress() const;

    bool m_isHold = false;
    bool m_isRegisterdHoldEvent = false;
    std::optional<Platform::Engine::PointerEventData> m_pointerEventData;
    Platform::Engine::Vector2 m_holdStartPos;
};

}  // namespace VRDA::UI::Component::Button
