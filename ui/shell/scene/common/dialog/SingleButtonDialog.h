#pragma once

#include <string>

#include "ui/shell/common/DialogBase.h"

namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Dialog {

// A dialog with one button whose click runs the registered callback. The dialog never closes
// itself on a click: the callback decides.
class SingleButtonDialog : public VRDA::UI::Common::DialogBase {
public:
    struct ButtonParts {
        Platform::UI::Button* button = nullptr;
        Platform::UI::Text* buttonText = nullptr;
    };

    void SetButtonParts(const ButtonParts& parts) { m_buttonParts = parts; }
    const ButtonParts& GetButtonParts() const noexcept { return m_buttonParts; }

    void SetButtonText(const std::string& text);
    // Replaces any earlier callback; the button reads it at click time.
    void RegisterClickButtonCallback(ClickCallback callback) { m_buttonClickEvent = std::move(callback); }

protected:
    // After the button is wired, on the dialog's first frame.
    virtual void OnInit() {}

    void Start() override;

private:
    ButtonParts m_buttonParts;
    ClickCallback m_buttonClickEvent;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
