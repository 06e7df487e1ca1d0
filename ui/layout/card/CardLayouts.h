#pragma once

namespace VRDA::UI::Layout::Card {

// The card tiles, the card detail, zoom, filter, sort and special-effect dialogs, the result
// dialogs, the rival dialog and the HP gauge.
inline constexpr const char* FULL_CARD_ICON = "FullCardIcon";
inline constexpr const char* SIMPLE_CARD_ICON = "SimpleCardIcon";
inline constexpr const char* STRENGTHEN_CARD_ICON = "StrengthenCardIcon";
inline constexpr const char* FIGHT_EDIT_CARD_ICON = "FightEditCardIcon";
inline constexpr const char* CARD_DETAIL_DIALOG = "CardDetailDialog";
inline constexpr const char* CARD_ZOOM_PANEL = "CardZoomPanel";
inline constexpr const char* CARD_SPECIAL_EFFECT_DIALOG = "CardSpecialEffectDialog";
inline constexpr const char* SPECIAL_EFFECT_ROW = "SpecialEffectRow";
inline constexpr const char* CARD_FILTER_DIALOG = "CardFilterDialog";
inline constexpr const char* CARD_SORT_DIALOG = "CardSortDialog";
inline constexpr const char* PLAYER_RANK_UP_DIALOG = "PlayerRankUpDialog";
inline constexpr const char* FIGHTER_RANK_UP_DIALOG = "FighterRankUpDialog";
inline constexpr const char* RESULT_ITEM_ACQUISITION_DIALOG = "ResultItemAcquisitionDialog";
inline constexpr const char* ACQUISITION_ITEM = "AcquisitionItem";
inline constexpr const char* STORY_OPEN_DIALOG = "StoryOpenDialog";
inline constexpr const char* STORY_OPEN_ROW = "StoryOpenRow";
inline constexpr const char* RIVAL_DETAIL_DIALOG = "RivalDetailDialog";
inline constexpr const char* HP_GAUGE = "HPGauge";

// The animator data of the rank-up dialogs: "in" plays their entrance and "out" their exit.
inline constexpr const char* PLAYER_RANK_UP_ANIMATOR = "PlayerRankUp";
inline constexpr const char* FIGHTER_RANK_UP_BG_ANIMATOR = "FighterRankUpBg";
inline constexpr const char* FIGHTER_RANK_UP_FRONT_ANIMATOR = "FighterRankUpFront";

// The fighters the filter dialog offers, with the names their toggles carry: those of the sample world.
struct FilterFighter {
    int id;
    const char* name;
};
inline constexpr FilterFighter FILTER_FIGHTERS[] = {
    {101, "ハヤト"}, {102, "レイ"}, {103, "ツバサ"}, {104, "アオイ"}};
// Rows of the rival dialog, and the reward list's rewards per line and the lines it pools (the two it
// shows and two to scroll into).
inline constexpr int RIVAL_ROW_COUNT = 3;
inline constexpr int REWARD_ITEMS_IN_LINE = 5;
inline constexpr int REWARD_LINE_COUNT = 4;

// The built-in pictures of the templates (assets/placeholders.txt).
inline constexpr const char* EMPTY_CARD_PICTURE = "Images/Card/card_icon_empty";
inline constexpr const char* AWAKENING_PICTURES[] = {
    "Images/Card/card_awakening_0", "Images/Card/card_awakening_1", "Images/Card/card_awakening_2",
    "Images/Card/card_awakening_3"};
inline constexpr const char* ENTRY_PICTURE = "Images/Card/card_entry";
inline constexpr const char* FAVORITE_PICTURE = "Images/Card/card_favorite";
inline constexpr const char* LOCK_PICTURE = "Images/Card/card_detail_lock";
inline constexpr const char* UNLOCK_PICTURE = "Images/Card/card_detail_unlock";
inline constexpr const char* AWAKEN_ON_PICTURE = "Images/Card/card_detail_awaken_on";
inline constexpr const char* AWAKEN_OFF_PICTURE = "Images/Card/card_detail_awaken_off";
// Strike, Technical, Vital, Brave.
inline constexpr const char* ATTRIBUTE_PICTURES[] = {
    "Images/Card/card_attribute_1", "Images/Card/card_attribute_2", "Images/Card/card_attribute_3",
    "Images/Card/card_attribute_4"};

void RegisterCardLayouts();

}  // namespace VRDA::UI::Layout::Card
