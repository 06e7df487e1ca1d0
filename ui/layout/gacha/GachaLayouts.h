#pragma once

namespace VRDA::UI::Layout::Gacha {

// The gacha screens' templates and scene builders, by code; the draw screens join this group.
void RegisterGachaLayouts();

inline constexpr const char* GACHA_SCENE = "GAC001";
inline constexpr const char* GACHA_BANNER = "GachaBanner";
inline constexpr const char* GACHA_BG = "GachaBg";
inline constexpr const char* GACHA_ROLL_BUTTON = "GachaRollButton";
inline constexpr const char* GACHA_TICKET_ITEM = "GachaTicketItem";
inline constexpr const char* GACHA_CARD_SELECT_DIALOG = "GachaCardSelectDialog";
inline constexpr const char* GACHA_CARD_PAGE = "GachaCardPage";
inline constexpr const char* GACHA_SELECT_CARD = "GachaSelectCard";
inline constexpr const char* GACHA_CARD_PAGE_DOT = "GachaCardPageDot";
inline constexpr const char* SELECT_TICKET_OBTAIN_DIALOG = "SelectTicketObtainDialog";

// The built-in faces of the six kinds of draw button.
inline constexpr const char* ONE_DAY_ONCE_PAID_FACE = "Images/Gacha/gacha_btn_one_day_once_paid";
inline constexpr const char* ONCE_PAID_FACE = "Images/Gacha/gacha_btn_once_paid";
inline constexpr const char* TEN_CONTINUE_PAID_FACE = "Images/Gacha/gacha_btn_ten_continue_paid";
inline constexpr const char* ONCE_FACE = "Images/Gacha/gacha_btn_once";
inline constexpr const char* TEN_CONTINUE_FACE = "Images/Gacha/gacha_btn_ten_continue";
inline constexpr const char* ONCE_TICKET_FACE = "Images/Gacha/gacha_btn_once_ticket";

}  // namespace VRDA::UI::Layout::Gacha
