#pragma once

namespace VRDA::UI::Layout::Album {

// The album menu and the still, card and voice albums, registered under their scene codes, and
// the templates they build from.
inline constexpr const char* ALBUM_LIST_SCENE = "ALB001";
inline constexpr const char* STILL_ALBUM_SCENE = "ALB002";
inline constexpr const char* CARD_ALBUM_SCENE = "ALB003";
inline constexpr const char* VOICE_ALBUM_SCENE = "ALB004";
// A still's tile, also the full-screen view; a voice's row with its "Lock" and "New" children.
inline constexpr const char* STILL_PANEL = "StillPanel";
inline constexpr const char* VOICE_PANEL = "VoicePanel";
inline constexpr const char* CARD_ALBUM_SORT_DIALOG = "CardAlbumSortDialog";

// The grids: the still album's columns and pooled lines of 18 tiles, the card album's of 42 icons.
inline constexpr int STILL_COLUMNS = 3;
inline constexpr int STILL_POOLED_LINES = 6;
inline constexpr int CARD_ALBUM_COLUMNS = 7;
inline constexpr int CARD_ALBUM_POOLED_LINES = 6;

void RegisterAlbumLayouts();

}  // namespace VRDA::UI::Layout::Album
