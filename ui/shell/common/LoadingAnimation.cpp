/*
 * Switches the animated object on or off and, independently, makes the canvas group opaque or
 * transparent.
 */
#include "ui/shell/common/LoadingAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace VRDA::UI::Common {

void LoadingAnimation::Awake() {
    // Starts switched off; the alpha is left as it was.
    SetActive(false);
}

void LoadingAnimation::SetActive(bool isActive) {
    if (m_animationObject) {
        m_animationObject->SetActive(isActive);
    }
}

void LoadingAnimation::SetAlpha(bool isDisp) {
    if (auto* group = GetComponent<Platform::UI::CanvasGroup>()) {
        group->SetAlpha(isDisp ? 1.0f : 0.0f);
    }
}

}  // namespace VRDA::UI::Common
