/*
 * Holds the parts and callbacks of a three-button dialog. The parts have to be set first: labels
 * go straight to the text parts, and Start wires only the buttons present when it runs. Callbacks
 * are kept here and read on each click, so they can be registered or replaced later.
 */
#pragma once

#include <string>

#include "ui/shell/common/DialogBase.h"

namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Dialog {

// A dialog with left, right and centre buttons, each running its registered callback on a click.
class TripleButtonDialog : public VRDA::UI::Common::DialogBase {
public:
    // Any part may be null: a missing button is not wired and a missing label is not written.
    struct ButtonParts {
        Platform::UI::Button* leftButton = nullptr;
        Platform::UI::Button* rightButton = nullptr;
        Platform::UI::Button* centerButton = nullptr;
        Platform::UI::Text* leftButtonText = nullptr;
        Platform::UI::Text* rightButtonText = nullptr;
        Platform::UI::Text* centerButtonText = nullptr;
    };

    void SetButtonParts(const ButtonParts& parts) { m_buttonParts = parts; }
    const ButtonParts& GetButtonParts() const noexcept { return m_buttonParts; }

    void SetLeftButtonText(const std::string& text);
    void SetRightButtonText(const std::string& text);
    void SetCenterButtonText(const std::string& text);
    void RegisterClickLeftButtonCallback(ClickCallback callback) {
        m_leftButtonClickEvent = std::move(callback);
    }
    void RegisterClickRightButtonCallback(ClickCallback callback) {
        m_rightButtonClickEvent = std::move(callback);
    }
    void RegisterClickCenterButtonCallback(ClickCallback callback) {
        m_centerButtonClickEvent = std::move(callback);
    }

protected:
    // Called at the end of Start, so a subclass can set its labels and callbacks here.
    virtual void OnInit() {}

    void Start() override;

private:
    ButtonParts m_buttonParts;
    ClickCallback m_leftButtonClickEvent;
    ClickCallback m_rightButtonClickEvent;
    ClickCallback m_centerButtonClickEvent;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
