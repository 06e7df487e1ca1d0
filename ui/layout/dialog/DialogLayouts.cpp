/*
 * Registers named builders for the dialog templates: each one fills an empty root object with a
 * dialog component, a window frame and one or two buttons. Eight of the templates come from two
 * shared builders that differ only in window size, so a change to either builder reaches every
 * dialog of its kind. The manager's template receives the other templates' names rather than built
 * objects, so those names tie the two halves together.
 */
#include "ui/layout/dialog/DialogLayouts.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "ui/layout/LayoutKit.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Layout::Dialog {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Scene::Common::Dialog::DoubleButtonDialog;
using Scene::Common::Dialog::SingleButtonDialog;

constexpr Vector2 SMALL{800, 450};
constexpr Vector2 MIDDLE{1000, 600};
constexpr Vector2 LARGE{1400, 800};
constexpr Vector2 BUTTON{320, 100};

// The buttons sit along the bottom of the window.
float ButtonRowY(Vector2 window) {
    // Measured from the window's centre to the button's centre: for SMALL, -450 / 2 + 100 = -125,
    // which leaves 50 between the button's lower edge and the window's.
    return -window.y / 2 + BUTTON.y;
}

void BuildSingle(GameObject& root, Vector2 window) {
    auto& dialog = root.AddComponent<SingleButtonDialog>();
    // The frame has to exist before the button, which is parented to the frame's window rather
    // than to root.
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window});
    BindDialogFrame(dialog, frame);
    const ButtonParts button = AddButton(*frame.window, "Button", Place::At(BUTTON, {0, ButtonRowY(window)}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
}

void BuildDouble(GameObject& root, Vector2 window) {
    auto& dialog = root.AddComponent<DoubleButtonDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window});
    BindDialogFrame(dialog, frame);
    // Half a button plus half the gap: 160 + 40 = 200, so the buttons stand 80 apart and reach 360
    // from the centre, inside SMALL's half width of 400.
    const float x = BUTTON.x / 2 + 40;
    const ButtonParts left = AddButton(
        *frame.window, "LeftButton", Place::At(BUTTON, {-x, ButtonRowY(window)}), {}, ButtonRole::Secondary);
    const ButtonParts right =
        AddButton(*frame.window, "RightButton", Place::At(BUTTON, {x, ButtonRowY(window)}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
}

void Register(const char* name, Platform::Engine::TemplateBuilder builder) {
    Platform::Engine::Templates::Register(name, std::move(builder));
}

}  // namespace

void RegisterDialogLayouts() {
    RegisterDialogAnimator();
    // Builds the same object as the middle single-button template; only the name differs.
    Register(ERROR_DIALOG, [](GameObject& root) { BuildSingle(root, MIDDLE); });
    Register(MAINTENANCE_DIALOG, [](GameObject& root) { BuildSingle(root, LARGE); });
    Register(SINGLE_BUTTON_DIALOG_SMALL, [](GameObject& root) { BuildSingle(root, SMALL); });
    Register(SINGLE_BUTTON_DIALOG_MIDDLE, [](GameObject& root) { BuildSingle(root, MIDDLE); });
    Register(SINGLE_BUTTON_DIALOG_LARGE, [](GameObject& root) { BuildSingle(root, LARGE); });
    Register(DOUBLE_BUTTON_DIALOG_SMALL, [](GameObject& root) { BuildDouble(root, SMALL); });
    Register(DOUBLE_BUTTON_DIALOG_MIDDLE, [](GameObject& root) { BuildDouble(root, MIDDLE); });
    Register(DOUBLE_BUTTON_DIALOG_LARGE, [](GameObject& root) { BuildDouble(root, LARGE); });
    // A further dialog template needs both a registration above and an entry here, under the same
    // constant.
    Register(DIALOG_MANAGER, [](GameObject& root) {
        root.AddComponent<Project::DialogManager>(Project::DialogManager::Templates{
            .errorDialog = ERROR_DIALOG,
            .maintenanceDialog = MAINTENANCE_DIALOG,
            .singleButtonDialogSmall = SINGLE_BUTTON_DIALOG_SMALL,
            .singleButtonDialogMiddle = SINGLE_BUTTON_DIALOG_MIDDLE,
            .singleButtonDialogLarge = SINGLE_BUTTON_DIALOG_LARGE,
            .doubleButtonDialogSmall = DOUBLE_BUTTON_DIALOG_SMALL,
            .doubleButtonDialogMiddle = DOUBLE_BUTTON_DIALOG_MIDDLE,
            .doubleButtonDialogLarge = DOUBLE_BUTTON_DIALOG_LARGE,
        });
    });
}

}  // namespace VRDA::UI::Layout::Dialog
