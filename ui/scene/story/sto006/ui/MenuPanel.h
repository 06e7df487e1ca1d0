#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::Engine {
class RectTransform;
class Transform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Button;
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Story::STO006::UI {

// The menu that slides in from the right on its open button, with skip, auto, backlog and hide, and
// the auto-mode flag the text rows read. What the four buttons do is the scene's.
class MenuPanel final : public NovelUiPanelBase {
public:
    static constexpr float MENU_OPEN_TIME = 0.15f;
    static constexpr Platform::Engine::Vector2 CLOSE_MENU_PANEL_POSITION{960, 0};
    static constexpr Platform::Engine::Vector3 CLOSE_MENU_ARROW_ROTATION{0, 0, 180};
    static constexpr Platform::UI::Color GRAY_OUT_BUTTON_COLOR{200.0f / 255, 200.0f / 255, 200.0f / 255,
                                                               0.5f};

    struct Parts {
        Platform::Engine::RectTransform* menuRect = nullptr;
        Platform::Engine::Transform* menuArrow = nullptr;
        Platform::UI::Button* openButton = nullptr;
        Platform::UI::Button* skipButton = nullptr;
        Platform::UI::Button* autoButton = nullptr;
        Platform::UI::Button* logButton = nullptr;
        Platform::UI::Button* hiddenButton = nullptr;
        Platform::UI::Image* skipButtonImage = nullptr;
        Platform::UI::Image* autoButtonImage = nullptr;
        Platform::UI::Image* hiddenButtonImage = nullptr;
    };

    // Called by the template builder before the panel awakens.
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init() override;

    void RegisterSkipButtonCallback(Callback callback) { m_skipCallback = std::move(callback); }
    void RegisterAutoButtonCallback(Callback callback) { m_autoCallback = std::move(callback); }
    void RegisterLogButtonCallback(Callback callback) { m_logCallback = std::move(callback); }
    void RegisterHiddenButtonCallback(Callback callback) { m_hiddenCallback = std::move(callback); }

    // Bound to the buttons' clicks by the layout.
    void OnClickOpenButton() { StartCallback(m_openCallback); }
    void OnClickSkipButton() { StartCallback(m_skipCallback); }
    void OnClickAutoButton() { StartCallback(m_autoCallback); }
    void OnClickLogButton() { StartCallback(m_logCallback); }
    void OnClickHiddenButton() { StartCallback(m_hiddenCallback); }

    // Slides the menu closed unless a slide runs; a closed menu slides onto its closed place again.
    void CloseMenu();

    bool IsAuto() const noexcept { return m_isAuto; }
    void ActiveAutoMode() noexcept { m_isAuto = true; }
    void InactiveAutoMode() noexcept { m_isAuto = false; }

    // All five buttons clickable or not.
    void EnabledButton();
    void DisabledButton();
    // Skip, auto and hide greyed and dead while choices are up; this is apart from the clickable
    // flag above, so a slide during a choice does not bring them back.
    void GrayOutButton();
    void NormalColorButton();

    bool IsOpen() const noexcept { return m_openState; }
    bool IsMoveMenu() const noexcept { return m_isMoveMenu; }

private:
    void ToggleMenu();
    void StartSlide();
    Platform::Engine::Routine MoveMenu(bool open);
    void SetGrayOut(bool gray);
    void ApplyClickable();

    Parts m_parts;
    Callback m_openCallback;
    Callback m_skipCallback;
    Callback m_autoCallback;
    Callback m_logCallback;
    Callback m_hiddenCallback;
    bool m_isAuto = false;
    bool m_openState = false;
    bool m_isMoveMenu = false;
    bool m_isClickable = true;
    bool m_isGrayOut = false;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
