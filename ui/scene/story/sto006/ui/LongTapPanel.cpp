/*
 * Turns the first touch into a flag that tells whether it has been held long enough. Init shows
 * the panel and derives the accepted picture area from the screen size. Each Update then arms a
 * press that began inside that area, adds up unscaled time while it lasts and compares the sum
 * with the threshold. Lifting the finger or disabling the panel drops the press, its time and the
 * flag together.
 */
#include "ui/scene/story/sto006/ui/LongTapPanel.h"

#include <algorithm>

#include "platform/engine/PointerInput.h"
#include "platform/engine/Time.h"
#include "platform/ui/Screen.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

void LongTapPanel::Init() {
    Active();
    SetRange(static_cast<float>(Platform::UI::Screen::Width()),
             static_cast<float>(Platform::UI::Screen::Height()));
}

void LongTapPanel::SetRange(float screenWidth, float screenHeight) noexcept {
    // The smaller ratio makes the reference fit both ways: a 2400 by 1080 screen gives min(1.25,
    // 1) = 1, so marginX is (2400 - 1920) / 2 = 240 and marginY is 0.
    const float scale = std::min(screenWidth / REFERENCE_WIDTH, screenHeight / REFERENCE_HEIGHT);
    const float marginX =
        REFERENCE_WIDTH * scale < screenWidth ? (screenWidth - REFERENCE_WIDTH * scale) / 2 : 0;
    const float marginY =
        REFERENCE_HEIGHT * scale < screenHeight ? (screenHeight - REFERENCE_HEIGHT * scale) / 2 : 0;
    m_rangeMinimum = {marginX, marginY};
    m_rangeMaximum = {screenWidth - marginX, screenHeight - marginY};
}

bool LongTapPanel::IsTouchRange(Platform::Engine::Vector2 point) const noexcept {
    return point.x >= m_rangeMinimum.x && point.x <= m_rangeMaximum.x && point.y >= m_rangeMinimum.y &&
           point.y <= m_rangeMaximum.y;
}

void LongTapPanel::Update() {
    using Platform::Engine::PointerInput;
    const bool touching = PointerInput::TouchCount() > 0;
    if (touching) {
        const Platform::Engine::Touch first = PointerInput::GetTouch(0);
        // Touches arrive in reference units; the area is in the screen's pixels.
        const Platform::Engine::Vector2 pixels = Platform::UI::Screen::ReferenceToScreen(first.position);
        if (first.phase == Platform::Engine::TouchPhase::Began && !m_isTap && IsTouchRange(pixels)) {
            m_isLongTap = false;
            m_isTap = true;
            m_tapTimer = 0;
        }
    }
    if (touching && m_isEnable) {
        if (m_isTap) {
            // Compared before this frame's time is added, so the flag rises one update after the
            // sum passes the threshold.
            m_isLongTap = m_tapTimer > LONG_TAP_THRESHOLD_TIME;
            m_tapTimer += Platform::Engine::Time::UnscaledDeltaTime();
        }
    } else if (m_isTap) {
        // A press that begins while the panel is disabled is armed above and dropped here in the
        // same update, so enabling it mid-press needs a fresh touch.
        m_isLongTap = false;
        m_isTap = false;
        m_tapTimer = 0;
    }
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
