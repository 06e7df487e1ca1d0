/*
 * Stores and applies the mark's on/off state, and late in the frame copies the followed group's
 * alpha.
 */
#include "ui/scene/common/card/SpIcon.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace VRDA::UI::Scene::Common::Card {

void SpecialIcon::SetActive(bool isActive) {
    m_isActive = isActive;
    if (m_parts.iconObject) {
        m_parts.iconObject->SetActive(isActive);
    }
}

void SpecialIcon::LateUpdate() {
    Platform::UI::CanvasGroup* target = m_targetCanvasGroup.Get();
    // Without a live source the mark keeps its last alpha.
    if (m_parts.canvasGroup && target) {
        m_parts.canvasGroup->SetAlpha(target->Alpha());
    }
}

}  // namespace VRDA::UI::Scene::Common::Card
