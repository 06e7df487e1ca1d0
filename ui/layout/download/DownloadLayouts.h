#pragma once

namespace VRDA::UI::Layout::Download {

// The download screen: its scene, registered under its scene code, and its templates.
inline constexpr const char* DOWNLOAD_SCENE = "DOW001";
inline constexpr const char* DOWNLOAD_FIGHTER_PROFILE = "DownloadFighterProfile";

void RegisterDownloadLayouts();

}  // namespace VRDA::UI::Layout::Download
