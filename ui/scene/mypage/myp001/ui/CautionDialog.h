#pragma once

#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/DialogBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

// A small dialog of the home screen with a caution text and one button. The home screen's own
// cautions use plain one-button dialogs; this one is kept for the layouts that place it.
class CautionDialog final : public VRDA::UI::Common::DialogBase {
public:
    struct Parts {
        Platform::UI::Text* buttonText = nullptr;
        Platform::UI::Text* cautionText = nullptr;
    };

    void SetCautionParts(const Parts& parts) { m_parts = parts; }
    const Parts& CautionParts() const noexcept { return m_parts; }

    // Only a dialog whose template has a button text takes one.
    void SetButtonText(const std::string& text);
    void SetCautionText(const std::string& text);
    void ShowCaution();
    void HideCaution();
    void RegisterClickButtonCallback(ClickCallback callback) {
        m_onClickButtonCallback = std::move(callback);
    }
    void OnClickButton();

private:
    Platform::Engine::OwnedTask<void> Run(ClickCallback callback);

    Parts m_parts;
    ClickCallback m_onClickButtonCallback;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
