/*
 * Paints sprite and label directly, because UpdateUI skips a button that is not interactable, then
 * lets the base switch the button. A later SetState while enabled paints by state again.
 */
#include "ui/common/component/button/IntaractableToggleButton.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Component::Button {

void IntaractableToggleButton::SetIntaractable(bool isEnable) {
    if (auto* image = StateImage()) {
        image->SetSprite(isEnable ? GetLooks().onImage : m_disableSprite);
    }
    if (auto* text = GetLooks().text) {
        text->SetColor((isEnable ? ON_TEXT_COLOR : DISABLE_TEXT_COLOR).ToColor());
    }
    ToggleButton::SetIntaractable(isEnable);
}

}  // namespace VRDA::UI::Component::Button
