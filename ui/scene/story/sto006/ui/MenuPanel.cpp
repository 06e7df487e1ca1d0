/*
 * Runs the sliding menu and decides which of its buttons can be pressed. A toggle or close first
 * sets the target state, then either starts a coroutine that moves the panel and turns the arrow,
 * or places both at once when the menu is hidden. While the coroutine runs, a flag turns away
 * further toggles and closes, and the buttons are switched off. Two independent flags, clickable
 * and greyed, are combined in one place so that neither caller can undo the other's setting.
 */
#include "ui/scene/story/sto006/ui/MenuPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

using Platform::Engine::Quaternion;
using Platform::Engine::Vector2;

void MenuPanel::Init() {
    m_isAuto = false;
    m_openState = false;
    m_isMoveMenu = false;
    if (m_parts.menuRect != nullptr) {
        m_parts.menuRect->SetAnchoredPosition(CLOSE_MENU_PANEL_POSITION);
    }
    if (m_parts.menuArrow != nullptr) {
        m_parts.menuArrow->SetLocalEulerAngles(CLOSE_MENU_ARROW_ROTATION);
    }
    // The returned task is already complete: the slide goes on as a coroutine of its own, so the
    // callback does not wait for it.
    m_openCallback = [this] {
        ToggleMenu();
        return Platform::Tasks::CompletedTask();
    };
    Inactive();
}

void MenuPanel::ToggleMenu() {
    if (m_isMoveMenu) {
        return;
    }
    // Changed before the slide starts, so IsOpen tells where the menu is heading and not where it
    // stands.
    m_openState = !m_openState;
    StartSlide();
}

void MenuPanel::CloseMenu() {
    if (m_isMoveMenu) {
        return;
    }
    m_openState = false;
    StartSlide();
}

void MenuPanel::StartSlide() {
    if (GetGameObject().ActiveInHierarchy()) {
        StartCoroutine(MoveMenu(m_openState));
        return;
    }
    // A hidden menu cannot run its slide: it takes its end place at once.
    if (m_parts.menuRect != nullptr) {
        // This path leaves m_isMoveMenu alone, so the next toggle is accepted straight away.
        m_parts.menuRect->SetAnchoredPosition(m_openState ? Vector2{0, 0} : CLOSE_MENU_PANEL_POSITION);
    }
    if (m_parts.menuArrow != nullptr) {
        m_parts.menuArrow->SetLocalEulerAngles(m_openState ? Platform::Engine::Vector3{0, 0, 0}
                                                           : CLOSE_MENU_ARROW_ROTATION);
    }
}

Platform::Engine::Routine MenuPanel::MoveMenu(bool open) {
    m_isMoveMenu = true;
    DisabledButton();
    float elapsed = 0;
    // Start values come from the parts as they stand, which is why closing a closed menu moves it
    // from 960 to 960 and stays invisible. A missing part gets a placeholder that is never
    // applied.
    const Vector2 startPosition =
        m_parts.menuRect != nullptr ? m_parts.menuRect->AnchoredPosition() : Vector2{};
    const Vector2 endPosition = open ? Vector2{0, 0} : CLOSE_MENU_PANEL_POSITION;
    const Quaternion startAngle =
        m_parts.menuArrow != nullptr ? m_parts.menuArrow->LocalRotation() : Quaternion::Identity();
    const Quaternion endAngle =
        Quaternion::Euler(open ? Platform::Engine::Vector3{0, 0, 0} : CLOSE_MENU_ARROW_ROTATION);
    while (elapsed < MENU_OPEN_TIME) {
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        // Clamped because the steps seldom add up to the duration: with a fixed step of 0.02 the
        // eighth pass reaches 0.16 of 0.15, and t stops at 1, exactly on the end place.
        const float t = std::min(elapsed / MENU_OPEN_TIME, 1.0f);
        if (m_parts.menuRect != nullptr) {
            m_parts.menuRect->SetAnchoredPosition(Vector2::Lerp(startPosition, endPosition, t));
        }
        if (m_parts.menuArrow != nullptr) {
            m_parts.menuArrow->SetLocalRotation(Quaternion::Slerp(startAngle, endAngle, t));
        }
        co_yield Platform::Engine::Wait::NextFrame();
    }
    // Restores only the clickable flag; buttons greyed before or during the slide stay off.
    EnabledButton();
    m_isMoveMenu = false;
}

void MenuPanel::EnabledButton() {
    m_isClickable = true;
    ApplyClickable();
}

void MenuPanel::DisabledButton() {
    m_isClickable = false;
    ApplyClickable();
}

void MenuPanel::GrayOutButton() {
    SetGrayOut(true);
}

void MenuPanel::NormalColorButton() {
    SetGrayOut(false);
}

// Tints the three faces and records the flag, then reapplies interactability, since the colour
// alone does not stop a click.
void MenuPanel::SetGrayOut(bool gray) {
    m_isGrayOut = gray;
    const Platform::UI::Color color = gray ? GRAY_OUT_BUTTON_COLOR : Platform::UI::Color::White();
    for (Platform::UI::Image* face :
         {m_parts.skipButtonImage, m_parts.autoButtonImage, m_parts.hiddenButtonImage}) {
        if (face != nullptr) {
            face->SetColor(color);
        }
    }
    ApplyClickable();
}

// Sole place that writes interactability, so each change of either flag must end here. Clickable
// and greyed together leave open and log usable while skip, auto and hidden are off; not clickable
// turns off all five.
void MenuPanel::ApplyClickable() {
    for (Platform::UI::Button* button : {m_parts.openButton, m_parts.logButton}) {
        if (button != nullptr) {
            button->SetInteractable(m_isClickable);
        }
    }
    for (Platform::UI::Button* button : {m_parts.skipButton, m_parts.autoButton, m_parts.hiddenButton}) {
        if (button != nullptr) {
            button->SetInteractable(m_isClickable && !m_isGrayOut);
        }
    }
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
