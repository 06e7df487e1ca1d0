/*
 * Sets the pause dialog's texts, with retire left and resume right, and turns its auto-destroy
 * off.
 */
#include "ui/scene/battle/bat002/ui/PauseDialog.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {

void PauseDialog::OnInit() {
    SetTitle(TITLE);
    SetMessage(MESSAGE);
    SetLeftButtonText(RETIRE_BUTTON_TEXT);
    SetRightButtonText(RESUME_BUTTON_TEXT);
    SetEnableAutoDestroy(false);
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
