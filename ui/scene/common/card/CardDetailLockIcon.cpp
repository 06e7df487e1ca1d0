/*
 * Applies the lock state to the picture and switches the whole component's object on or off.
 */
#include "ui/scene/common/card/CardDetailLockIcon.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Common::Card {

void CardDetailLockIcon::SetLock(bool isLock) {
    // The state is stored even without an image, so ChangeLock still flips from the right value.
    m_isLock = isLock;
    if (m_parts.lockImage) {
        m_parts.lockImage->SetSprite(isLock ? m_parts.lockSprite : m_parts.unLockSprite);
    }
}

void CardDetailLockIcon::SetEnable(bool isEnable) {
    GetGameObject().SetActive(isEnable);
}

}  // namespace VRDA::UI::Scene::Common::Card
