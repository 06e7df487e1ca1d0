#pragma once

namespace VRDA::UI::Layout::Battle {

// The fight list's parts: the support card dialog and the team confirmation panel, whose owner gives it
// its data.
inline constexpr const char* SUPPORT_CARD_DIALOG = "SupportCardDialog";
inline constexpr const char* FIGHT_ORGANIZATION_CONFIRMATION_PANEL = "FightOrganizationConFirmationUIPanel";

// The support card dialog's icon slots: two rows of five.
inline constexpr int SUPPORT_CARD_SLOTS = 10;
inline constexpr int SUPPORT_CARDS_IN_ROW = 5;

void RegisterFightListLayouts();

}  // namespace VRDA::UI::Layout::Battle
