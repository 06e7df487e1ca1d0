#pragma once

#include "platform/engine/Templates.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/overlay/OverlayLayouts.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/DialogManager.h"

namespace VRDA::UI::Testing {

// A booted headless engine with the real overlay canvas and dialog manager built from their
// templates, as the scene root holds them.
class ShellUiTest : public Platform::UI::Testing::UiTest {
protected:
    ShellUiTest() {
        Layout::Overlay::RegisterOverlayLayouts();
        Layout::Dialog::RegisterDialogLayouts();
        overlay = Platform::Engine::Templates::Instantiate(Layout::Overlay::OVERLAY_CANVAS)
                      ->GetComponent<Common::OverlayCanvas>();
        dialogs = Platform::Engine::Templates::Instantiate(Layout::Dialog::DIALOG_MANAGER)
                      ->GetComponent<Project::DialogManager>();
        dialogs->SetOverlayCanvas(overlay);
    }

    Common::OverlayCanvas* overlay = nullptr;
    Project::DialogManager* dialogs = nullptr;
};

}  // namespace VRDA::UI::Testing
