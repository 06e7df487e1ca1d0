/*
 * Shows or hides one optional mask object, which is hidden when the component awakens.
 */
#include "ui/shell/common/TouchMask.h"

#include "platform/engine/GameObject.h"

namespace VRDA::UI::Common {

void TouchMask::Awake() {
    SetActive(false);
}

void TouchMask::SetActive(bool isActive) {
    if (m_maskObject) {
        m_maskObject->SetActive(isActive);
    }
}

}  // namespace VRDA::UI::Common
