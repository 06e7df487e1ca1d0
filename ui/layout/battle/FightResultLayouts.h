#pragma once

namespace VRDA::UI::Layout::Battle {

// The fight result screen, registered under its scene code, and its two intruder-fight dialogs.
inline constexpr const char* FIGHT_RESULT_SCENE = "BAT003";
inline constexpr const char* POINT_ACQUSITION_DIALOG = "PointAcqusitionDialog";
inline constexpr const char* ACHIEVED_REWARD_DIALOG = "AchievedRewardDialog";
// Rows the achieved-reward list keeps for the rewards it shows.
inline constexpr int ACHIEVED_REWARD_ROWS = 5;

void RegisterFightResultLayouts();

}  // namespace VRDA::UI::Layout::Battle
