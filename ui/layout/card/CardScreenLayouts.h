#pragma once

namespace VRDA::UI::Layout::Card {

// The card screen CAR001: its scene, its list and detail views, its operation and sale dialogs and
// the first awakening's presentation.
inline constexpr const char* CARD_LIST_SCENE = "CAR001";
inline constexpr const char* CARD_ENHANCE_DIALOG = "CardEnhanceDialog";
inline constexpr const char* CARD_LIMIT_BREAK_DIALOG = "CardLimitBreakDialog";
inline constexpr const char* CARD_AWAKEN_DIALOG = "CardAwakenDialog";
inline constexpr const char* CARD_SELL_CONFIRM_DIALOG = "CardSellConfirmDialog";
inline constexpr const char* CARD_SELL_COMPLETE_DIALOG = "CardSellCompleteDialog";

// The animator data: the wording after an operation ("levelup", "upperbreak", "change") and the two
// layers of the first awakening ("in", "get", "idol", "out"; "get", "out").
inline constexpr const char* CARD_WORDING_ANIMATOR = "CardWording";
inline constexpr const char* CARD_AWAKEN_PRODUCTION00_ANIMATOR = "CardAwakenProduction00";
inline constexpr const char* CARD_AWAKEN_PRODUCTION01_ANIMATOR = "CardAwakenProduction01";

// The grid: columns and the pooled lines of 42 icons.
inline constexpr int CARD_LIST_COLUMNS = 6;
inline constexpr int CARD_LIST_POOLED_LINES = 7;

void RegisterCardScreenLayouts();

}  // namespace VRDA::UI::Layout::Card
