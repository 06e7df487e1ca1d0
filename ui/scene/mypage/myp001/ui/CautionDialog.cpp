/*
 * Fills in and toggles the texts of a one-button dialog, ignoring a text part that is null, and
 * starts the registered callback when the button is tapped.
 */
#include "ui/scene/mypage/myp001/ui/CautionDialog.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

void CautionDialog::SetButtonText(const std::string& text) {
    if (m_parts.buttonText != nullptr)
        m_parts.buttonText->SetText(text);
}

void CautionDialog::SetCautionText(const std::string& text) {
    if (m_parts.cautionText != nullptr)
        m_parts.cautionText->SetText(text);
}

void CautionDialog::ShowCaution() {
    if (m_parts.cautionText != nullptr)
        m_parts.cautionText->GetGameObject().SetActive(true);
}

void CautionDialog::HideCaution() {
    if (m_parts.cautionText != nullptr)
        m_parts.cautionText->GetGameObject().SetActive(false);
}

void CautionDialog::OnClickButton() {
    if (m_onClickButtonCallback)
        Run(m_onClickButtonCallback);
}

// The callback comes by value, so moving it onward leaves the registered one in place for the next
// tap.
Platform::Engine::OwnedTask<void> CautionDialog::Run(ClickCallback callback) {
    Platform::Task<void> running = InvokeClickCallback(std::move(callback));
    co_await running;
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
