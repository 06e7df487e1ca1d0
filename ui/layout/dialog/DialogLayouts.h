#pragma once

#include "ui/layout/shell/ShellLayouts.h"

namespace VRDA::UI::Layout::Dialog {

// The dialog manager's template and the eight generic dialog templates it creates from.
inline constexpr const char* DIALOG_MANAGER = Shell::DIALOG_MANAGER_TEMPLATE;
inline constexpr const char* ERROR_DIALOG = "ErrorDialog";
inline constexpr const char* MAINTENANCE_DIALOG = "MaintenanceDialog";
inline constexpr const char* SINGLE_BUTTON_DIALOG_SMALL = "SingleButtonDialogSmall";
inline constexpr const char* SINGLE_BUTTON_DIALOG_MIDDLE = "SingleButtonDialogMiddle";
inline constexpr const char* SINGLE_BUTTON_DIALOG_LARGE = "SingleButtonDialogLarge";
inline constexpr const char* DOUBLE_BUTTON_DIALOG_SMALL = "DoubleButtonDialogSmall";
inline constexpr const char* DOUBLE_BUTTON_DIALOG_MIDDLE = "DoubleButtonDialogMiddle";
inline constexpr const char* DOUBLE_BUTTON_DIALOG_LARGE = "DoubleButtonDialogLarge";

// Registers the templates above with the running frame loop.
void RegisterDialogLayouts();

}  // namespace VRDA::UI::Layout::Dialog
