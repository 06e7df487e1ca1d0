/*
 * Polls the button once per frame and repaints its parts only when the interactable state differs
 * from the last one seen. Awake stores the enabled look that Update later restores, so a sprite or
 * colour set elsewhere afterwards is lost at the next re-enabling.
 */
#include "ui/common/component/button/IntaractableButtonChanger.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Component::Button {

void IntaractableButtonChanger::Awake() {
    if (!m_parts.image || !m_parts.button) {
        // Image and button are both required; without them the component switches itself off.
        SetEnabled(false);
        return;
    }
    m_normalSprite = m_parts.image->GetSprite();
    if (m_parts.text) {
        m_normalTextColor = m_parts.text->GetColor();
        if (m_parts.outline) {
            m_normalOutlineColor = m_parts.outline->EffectColor();
        }
    }
}

void IntaractableButtonChanger::Update() {
    if (!m_parts.image || !m_parts.button) {
        return;
    }
    const bool interactable = m_parts.button->IsInteractable();
    // The remembered state starts as true, so a button already disabled at the start gets its
    // disabled look on the first Update.
    if (interactable == m_isInteractable) {
        return;
    }
    m_isInteractable = interactable;
    m_parts.image->SetSprite(interactable ? m_normalSprite : m_parts.disableSprite);
    if (m_parts.text) {
        m_parts.text->SetColor(interactable ? m_normalTextColor : DISABLE_TEXT_COLOR.ToColor());
        if (m_parts.outline) {
            m_parts.outline->SetEffectColor(interactable ? m_normalOutlineColor
                                                         : DISABLE_OUTLINE_COLOR.ToColor());
        }
    }
}

}  // namespace VRDA::UI::Component::Button
