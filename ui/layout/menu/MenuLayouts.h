#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Layout::Menu {

// The option menu and the dialogs it opens, by the names their owners instantiate them by.
inline constexpr const char* OPTION_DIALOG = "OptionDialog";
inline constexpr const char* PLAYER_PROFILE_DIALOG = "PlayerProfileDialog";
inline constexpr const char* BIRTHDAY_SETTING_DIALOG = "BirthdaySettingDialog";
inline constexpr const char* SETTING_DIALOG = "SettingDialog";
inline constexpr const char* SUPPORT_DIALOG = "SupportDialog";
inline constexpr const char* ACCOUNT_COOPERATION_DIALOG = "AccountCooperationDialog";
inline constexpr const char* TAKE_OVER_DIALOG = "TakeOverDialog";
// The player-ID dialog's two layouts: password registration and take-over.
inline constexpr const char* PLAYER_ID_ENTRY_DIALOG = "PlayerIdEntryDialog";
inline constexpr const char* PLAYER_ID_TAKE_OVER_DIALOG = "PlayerIdTakeOverDialog";
// The unlink confirmation.
inline constexpr const char* DATA_COOPERATION_CANCEL_DIALOG = "DataCooperationCancelDialog";

// The built-in pictures of the menus' templates.
inline constexpr const char* COOPERATION_BUTTON_ON_PICTURE = "Images/Menu/btn_cooperation_on";
inline constexpr const char* COOPERATION_BUTTON_OFF_PICTURE = "Images/Menu/btn_cooperation_off";
inline constexpr const char* PLUS_ON_PICTURE = "Images/Menu/btn_plus_on";
inline constexpr const char* PLUS_OFF_PICTURE = "Images/Menu/btn_plus_off";
inline constexpr const char* MINUS_ON_PICTURE = "Images/Menu/btn_minus_on";
inline constexpr const char* MINUS_OFF_PICTURE = "Images/Menu/btn_minus_off";
inline constexpr const char* TOGGLE_ON_PICTURE = "Images/Menu/btn_toggle_on";
inline constexpr const char* TOGGLE_OFF_PICTURE = "Images/Menu/btn_toggle_off";

// The support dialog's tree on root, for a screen that places one in its own template.
void BuildSupportDialog(Platform::Engine::GameObject& root);

// Registers the templates above with the running frame loop.
void RegisterMenuLayouts();

}  // namespace VRDA::UI::Layout::Menu
