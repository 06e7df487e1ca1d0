#pragma once

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}  // namespace VRDA::UI::Component::Scroll

namespace VRDA::UI::Layout::Team {

// The team edit groups (fight and training), their pages and slots, and the fighter and card pickers.
// A group's template is placed by its owner, who hands the group its data with Initialize.
inline constexpr const char* TEAM_EDIT_FIGHT_GROUP = "TeamEditFightGroup";
inline constexpr const char* TEAM_EDIT_FIGHT_PAGE = "TeamEditFightPage";
inline constexpr const char* FIGHT_EDIT_FIGHTER = "FightEditFighter";
inline constexpr const char* TEAM_EDIT_TRAINING_GROUP = "TeamEditTrainingGroup";
inline constexpr const char* TEAM_EDIT_TRAINING_PAGE = "TeamEditTrainingPage";
inline constexpr const char* TRAINING_EDIT_FIGHTER = "TrainingEditFighter";
inline constexpr const char* TEAM_PAGE_DOT = "TeamPageDot";
inline constexpr const char* FIGHTER_SELECT_BUTTON = "FighterSelectDialogFighterButton";
inline constexpr const char* FIGHT_FIGHTER_SELECT_DIALOG = "FightFighterSelectDialog";
inline constexpr const char* TRAINING_FIGHTER_SELECT_DIALOG = "TrainingFighterSelectDialog";
inline constexpr const char* FIGHT_CARD_SELECT_DIALOG = "FightCardSelectDialog";

// Slots on a team's page, and the pickers' pre-placed fighter buttons: more than the sample world's fighters,
// in rows of FIGHTER_BUTTONS_IN_ROW.
inline constexpr int TEAM_SLOT_COUNT = 3;
inline constexpr int FIGHTER_BUTTON_COUNT = 12;
inline constexpr int FIGHTER_BUTTONS_IN_ROW = 4;
// The card picker's list: icons per row and rows in its pool (28 views in all).
inline constexpr int CARD_ICONS_IN_ROW = 7;
inline constexpr int CARD_ICON_ROWS = 4;

// A card picker's list in a dialog's window, its left edge leftInset left of the window's centre: pooled
// card icons in rows of CARD_ICONS_IN_ROW, CARD_ICON_ROWS rows in the pool, scrolled up and down. The picker
// makes its icons under content.
struct CardIconList {
    Component::Scroll::ItemRecyclingScroll* scroll = nullptr;
    Platform::Engine::GameObject* content = nullptr;
};
CardIconList AddCardIconList(Platform::Engine::GameObject& window, float leftInset);

void RegisterTeamLayouts();

}  // namespace VRDA::UI::Layout::Team
