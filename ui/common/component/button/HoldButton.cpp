/*
 * Turns pointer events into a click or a hold, with m_isHold as the flag that the handlers and the
 * per-frame routine share. A press sets it and starts the routine; a plain release clicks only
 * while it is still set. Leaving the button, moving it or completing a hold clears it, which is
 * what keeps a later release from clicking as well.
 */
#include "ui/common/component/button/HoldButton.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace VRDA::UI::Component::Button {

using Platform::Engine::PointerEventData;
using Platform::Engine::Routine;
using Platform::Engine::Time;

void HoldButton::SetOnPointerUP() {
    // The stored event lets the routine end the press without a live one; the reset makes a
    // repeated call do nothing until another event is stored.
    if (m_pointerEventData) {
        Selectable::OnPointerUp(*m_pointerEventData);
        m_pointerEventData.reset();
    }
}

void HoldButton::OnPointerDown(PointerEventData& eventData) {
    // A second press during a hold keeps the first start position and starts no second timer.
    if (!m_isHold) {
        m_isHold = true;
        const auto position = GetTransform().Position();
        m_holdStartPos = {position.x, position.y};
        StartCoroutine(HoldRoutine());
    }
    Selectable::OnPointerDown(eventData);
    m_pointerEventData = eventData;
}

void HoldButton::OnPointerUp(PointerEventData& eventData) {
    if (!eventData.dragging && m_isHold && IsInteractable()) {
        onClick.Invoke();
        Selectable::OnPointerUp(eventData);
    }
    if (!m_isRegisterdHoldEvent) {
        Selectable::OnPointerUp(eventData);
    }
    if (!eventData.dragging) {
        m_isHold = false;
    }
    m_pointerEventData = eventData;
}

void HoldButton::OnPointerExit(PointerEventData& eventData) {
    m_isHold = false;
    Selectable::OnPointerExit(eventData);
}

bool HoldButton::MovedSincePress() const {
    const auto position = GetTransform().Position();
    return std::abs(std::abs(position.x) - std::abs(m_holdStartPos.x)) > HOLD_THRESHOLD ||
           std::abs(std::abs(position.y) - std::abs(m_holdStartPos.y)) > HOLD_THRESHOLD;
}

Routine HoldButton::HoldRoutine() {
    // Leaves m_isHold set, so the release that follows still counts as a click.
    if (!m_isRegisterdHoldEvent) {
        co_return;
    }
    float elapsed = 0;
    for (;;) {
        elapsed += Time::DeltaTime();
        if (MovedSincePress()) {
            m_isHold = false;
            break;
        }
        if (!m_isHold) {
            break;
        }
        co_yield Platform::Engine::Wait::NextFrame();
        if (elapsed >= HOLD_TIME) {
            if (IsInteractable()) {
                onHold.Invoke();
            }
            // Cleared after the hold time even when the button is not interactable and onHold was
            // skipped.
            m_isHold = false;
            break;
        }
    }
    SetOnPointerUP();
}

}  // namespace VRDA::UI::Component::Button
