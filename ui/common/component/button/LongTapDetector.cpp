/*
 * A press restarts the timer, Update counts it and fires the long taps, and the release decides
 * whether it was a tap.
 */
#include "ui/common/component/button/LongTapDetector.h"

#include "platform/engine/Time.h"

namespace VRDA::UI::Component::Button {

void LongTapDetector::Cancel() noexcept {
    m_elapsed = 0;
    m_isTap = false;
    m_isLongTap = false;
}

void LongTapDetector::OnPointerDown(Platform::Engine::PointerEventData&) {
    if (!m_isActive) {
        return;
    }
    m_elapsed = 0;
    m_isTap = true;
    m_isLongTap = false;
}

void LongTapDetector::OnPointerUp(Platform::Engine::PointerEventData&) {
    if (m_isActive && !m_isLongTap) {
        m_onTap.Invoke();
    }
    m_isTap = false;
    m_isLongTap = false;
}

void LongTapDetector::Update() {
    if (!m_isActive || !m_isTap) {
        return;
    }
    const float limit = m_isLongTap ? LONG_TAP_INTERVAL : LONG_TAP_TIME;
    // Tested before this frame's time is added, and the excess is dropped: with 0.04 s frames a
    // repeat comes every third frame, after 0.12 s.
    if (m_elapsed >= limit) {
        m_onLongTap.Invoke();
        m_elapsed = 0;
        m_isLongTap = true;
    }
    m_elapsed += Platform::Engine::Time::DeltaTime();
}

}  // namespace VRDA::UI::Component::Button
