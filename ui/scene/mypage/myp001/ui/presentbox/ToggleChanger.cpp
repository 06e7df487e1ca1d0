/*
 * Compares the toggle's interactable state with the last one seen on every update and changes the
 * look only when it flips.
 */
#include "ui/scene/mypage/myp001/ui/presentbox/ToggleChanger.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox {

// Starting from true means a toggle that is already disabled counts as a change on the first
// Update and is greyed then.
ToggleChanger::ToggleChanger(Parts parts)
    : DISABLE_TEXT_COLOR{188, 188, 188, 255}, m_parts(std::move(parts)), m_isInteractable(true) {}

void ToggleChanger::Start() {
    // Image and toggle are required; the label is optional.
    if (m_parts.image == nullptr || m_parts.toggle == nullptr) {
        SetEnabled(false);
        return;
    }
    // Taken before Update swaps anything, as this is the look it restores.
    m_normalSprite = m_parts.image->GetSprite();
    if (m_parts.text != nullptr)
        m_normalTextColor = m_parts.text->GetColor();
}

void ToggleChanger::Update() {
    if (m_parts.toggle == nullptr || m_parts.image == nullptr)
        return;
    const bool interactable = m_parts.toggle->Interactable();
    if (interactable == m_isInteractable)
        return;
    m_isInteractable = interactable;
    m_parts.image->SetSprite(interactable ? m_normalSprite : m_parts.disableSprite);
    if (m_parts.text != nullptr)
        m_parts.text->SetColor(interactable ? m_normalTextColor : DISABLE_TEXT_COLOR.ToColor());
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox
