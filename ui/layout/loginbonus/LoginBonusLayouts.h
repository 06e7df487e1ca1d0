#pragma once

namespace VRDA::UI::Layout::LoginBonus {

// The login bonus screen: its scene template, registered under its scene code, and the animator
// data of its panels and of the total-login dialog's content.
inline constexpr const char* LOGIN_BONUS_SCENE = "LoginBonusScene";
inline constexpr const char* LOGIN_BONUS_SCENE_CODE = "LOG001";
inline constexpr const char* DAILY_ANIMATOR = "LoginBonusDaily";
inline constexpr const char* BIRTHDAY_ANIMATOR = "LoginBonusBirthday";
inline constexpr const char* CAMPAIGN_ANIMATOR = "LoginBonusCampaign";
inline constexpr const char* EVENT_ANIMATOR = "LoginBonusEvent";
inline constexpr const char* TOTAL_CONTENT_ANIMATOR = "LoginBonusTotalContent";
// Seconds of the panels' play-in and play-out.
inline constexpr float PANEL_IN_LENGTH = 0.5f;
inline constexpr float PANEL_OUT_LENGTH = 0.3f;

void RegisterLoginBonusLayouts();

}  // namespace VRDA::UI::Layout::LoginBonus
