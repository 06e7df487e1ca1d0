#pragma once

namespace VRDA::UI::Layout::Event {

// The event top with its panel, its ranking and reward dialogs and their rows, and the intruder fight
// entry, which builds on the fight list's panels.
inline constexpr const char* EVENT_TOP_SCENE = "EVE001";
inline constexpr const char* TRESPASSING_FIGHT_SCENE = "EVE002";
inline constexpr const char* EVENT_PENETRATION_PANEL = "EventPenetrationPanel";
inline constexpr const char* RANKING_DIALOG = "EventRankingDialog";
inline constexpr const char* RANKING_ROW = "EventRankingRow";
inline constexpr const char* EVENT_PAY_DIALOG = "EventPayDialog";
inline constexpr const char* RANKING_REWARD = "EventRankingReward";
inline constexpr const char* RANKING_REWARD_ITEM = "EventRankingRewardItem";
inline constexpr const char* POINT_REWARD = "EventPointReward";

// The ranking tiers' looks: Gold, Silver, Bronze, White.
inline constexpr float GRADE_COLOURS[4][3] = {
    {0.85f, 0.65f, 0.10f}, {0.55f, 0.58f, 0.65f}, {0.62f, 0.38f, 0.20f}, {0.45f, 0.45f, 0.50f}};

void RegisterEventLayouts();

}  // namespace VRDA::UI::Layout::Event
