#pragma once

namespace VRDA::UI::Layout::Shell {

// The names of the templates the scene root makes its managers from. Each manager's own group
// registers its template under its name; until it does, the root leaves that manager unmade.
inline constexpr const char* APP_DATA_TEMPLATE = "AppData";
inline constexpr const char* OVERLAY_CANVAS_TEMPLATE = "OverlayCanvas";
inline constexpr const char* SOUND_MANAGER_TEMPLATE = "SoundManager";
inline constexpr const char* TUTORIAL_MANAGER_TEMPLATE = "TutorialManager";
inline constexpr const char* DOWNLOAD_MANAGER_TEMPLATE = "DownloadManager";
inline constexpr const char* SHOP_MANAGER_TEMPLATE = "ShopManager";
inline constexpr const char* PLAYER_MANAGER_TEMPLATE = "PlayerManager";
inline constexpr const char* ITEM_USE_MANAGER_TEMPLATE = "ItemUseManager";
inline constexpr const char* WEB_VIEW_MANAGER_TEMPLATE = "WebViewManager";
inline constexpr const char* DIALOG_MANAGER_TEMPLATE = "DialogManager";
inline constexpr const char* NOTIFICATIONS_MANAGER_TEMPLATE = "NotificationsManager";

// Registers "SceneRoot" (the root with its managers' templates) and the templates of the shell's
// own managers.
void RegisterShell();

}  // namespace VRDA::UI::Layout::Shell
