/*
 * Writes the button label, the title and the two numbers into the dialog, passing over a text part
 * that is not set, so either number can be left out.
 */
#include "ui/scene/battle/bat003/ui/PointAcqusitionDialog.h"

#include <string>

#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Battle::BAT003::UI {

void PointAcqusitionDialog::Initialize(std::int32_t eventPoint, std::int32_t totalEventPoint) {
    SetButtonText(BUTTON_TEXT);
    SetTitle(TITLE);
    if (m_pointParts.pointText != nullptr)
        m_pointParts.pointText->SetText(std::to_string(eventPoint));
    if (m_pointParts.totalText != nullptr)
        m_pointParts.totalText->SetText(std::to_string(totalEventPoint));
}

}  // namespace VRDA::UI::Scene::Battle::BAT003::UI
