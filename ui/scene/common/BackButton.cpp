/*
 * Runs the registered handler on a tap and stores its task for LastClick; with no handler set, the
 * earlier task stays in place.
 */
#include "ui/scene/common/BackButton.h"

#include "platform/engine/GameObject.h"
#include "ui/scene/common/FrameSound.h"

namespace VRDA::UI::Scene::Common {

void BackButton::SetActive(bool isActive) {
    if (m_buttonObject != nullptr)
        m_buttonObject->SetActive(isActive);
}

void BackButton::OnClickButton() {
    PlayTapSound();
    if (m_OnClickButtonCallback)
        m_lastClick = m_OnClickButtonCallback();
}

}  // namespace VRDA::UI::Scene::Common
