/*
 * Switches a button's look and its response to taps separately: ChangeActive alters only the
 * sprite and font colour, SetInteractable only the button component. A caller that wants a button
 * both greyed and unresponsive has to call both.
 */
#include "ui/scene/common/ButtonActiveControl.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/defines/GameConfig.h"

namespace VRDA::UI::Scene::Common {

void ButtonActiveControl::ChangeActive(bool isActive) {
    if (m_parts.buttonImage != nullptr)
        m_parts.buttonImage->SetSprite(isActive ? m_parts.activeSprite : m_parts.deActiveoffSprite);
    if (m_parts.font != nullptr)
        m_parts.font->SetColor(isActive ? Defines::GameConfig::BUTTON_ON_FONT_COLOR.ToColor()
                                        : Defines::GameConfig::BUTTON_OFF_FONT_COLOR.ToColor());
}

void ButtonActiveControl::SetInteractable(bool isInteractable) {
    // Looked up on the control's own object at the time of the call; without a button there,
    // nothing happens.
    if (auto* button = GetComponent<Platform::UI::Button>())
        button->SetInteractable(isInteractable);
}

}  // namespace VRDA::UI::Scene::Common
