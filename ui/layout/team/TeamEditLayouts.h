#pragma once

namespace VRDA::UI::Layout::Team {

// The team edit screen, registered under its scene code, and its own parts: the panel with its three
// groups, the favourite slots and the favourite card picker.
inline constexpr const char* TEAM_EDIT_SCENE = "HEN001";
inline constexpr const char* TEAM_UI_PANEL = "TeamUIPanel";
inline constexpr const char* FAVORITE_GROUP = "FavoriteGroup";
inline constexpr const char* FAVORITE_EDIT_FIGHTER = "FavoriteEditFighter";
inline constexpr const char* FAVORITE_CARD_SELECT_DIALOG = "FavoriteCardSelectDialog";

// The placeholder looks of the leader label and the favourite slot's frame.
inline constexpr float FAVORITE_LABEL_COLOUR[3] = {0.92f, 0.36f, 0.52f};
inline constexpr const char* FAVORITE_LABEL_TEXT = "お気に入り";

void RegisterTeamEditLayouts();

}  // namespace VRDA::UI::Layout::Team
