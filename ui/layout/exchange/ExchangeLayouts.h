/*
 * Declares the entry point that registers the exchange screen's layouts, along with the names by
 * which its scene, button, item row and dialogs are known.
 */
#pragma once

namespace VRDA::UI::Layout::Exchange {

// The exchange screen's templates and scene builder.
void RegisterExchangeLayouts();

inline constexpr const char* EXCHANGE_SCENE = "KOU001";
inline constexpr const char* EXCHANGE_BUTTON = "ExchangeButton";
inline constexpr const char* EXCHANGE_ITEM_ROW = "ExchangeItemRow";
inline constexpr const char* EXCHANGE_DIALOG = "ExchangeDialog";
inline constexpr const char* EXCHANGE_COMPLETE_DIALOG = "ExchangeCompleteDialog";

}  // namespace VRDA::UI::Layout::Exchange
