#pragma once

namespace VRDA::UI::Layout::Battle {

// The fight list screen, registered under its scene code.
inline constexpr const char* FIGHT_LIST_SCENE = "BAT001";
// The fight list's parts: the support card dialog and the team confirmation panel, whose owner gives it
// its data.
inline constexpr const char* SUPPORT_CARD_DIALOG = "SupportCardDialog";
inline constexpr const char* FIGHT_ORGANIZATION_CONFIRMATION_PANEL = "FightOrganizationConFirmationUIPanel";
// The list of the day's fights: one entry per fight and one tile per item they may drop.
inline constexpr const char* FIGHT_LIST_PANEL = "FightListUIPanel";
inline constexpr const char* FIGHT_PANEL = "FightPanel";
inline constexpr const char* DROP_ITEM = "FightListDropItem";
// The team beside the rival team with the start button, and that button on its own.
inline constexpr const char* FIGHT_ORGANIZATION_PANEL = "FightOrganizationUIPanel";
inline constexpr const char* FIGHT_START_BUTTON = "FightStartButton";
// Rival faces on a fight entry.
inline constexpr int FIGHT_PANEL_RIVALS = 3;

// The built-in pictures of the plates and marks: the days Monday to Sunday; Easy, Normal, Hard,
// Expart; None, Strike, Technical, Vital, Brave.
inline constexpr const char* DAY_PLATE_PICTURES[7] = {
    "Images/Battle/Day/monday",   "Images/Battle/Day/tuesday", "Images/Battle/Day/wednesday",
    "Images/Battle/Day/thursday", "Images/Battle/Day/friday",  "Images/Battle/Day/saturday",
    "Images/Battle/Day/sunday"};
inline constexpr const char* DIFFICULTY_PLATE_PICTURES[4] = {
    "Images/Battle/Difficulty/easy", "Images/Battle/Difficulty/normal", "Images/Battle/Difficulty/hard",
    "Images/Battle/Difficulty/expert"};
inline constexpr const char* ATTRIBUTE_MARK_PICTURES[5] = {
    "Images/Battle/Attribute/no_attribute", "Images/Battle/Attribute/strike",
    "Images/Battle/Attribute/technical", "Images/Battle/Attribute/vital", "Images/Battle/Attribute/brave"};
// Their colours where the built-in pictures are missing, in the same orders.
inline constexpr float DIFFICULTY_COLOURS[4][3] = {
    {0.25f, 0.70f, 0.30f}, {0.20f, 0.45f, 0.85f}, {0.90f, 0.50f, 0.10f}, {0.80f, 0.15f, 0.20f}};
inline constexpr float ATTRIBUTE_COLOURS[5][3] = {{0.60f, 0.60f, 0.60f},
                                                  {0.90f, 0.20f, 0.20f},
                                                  {0.20f, 0.40f, 0.90f},
                                                  {0.20f, 0.80f, 0.30f},
                                                  {0.90f, 0.70f, 0.10f}};

// The support card dialog's icon slots: two rows of five.
inline constexpr int SUPPORT_CARD_SLOTS = 10;
inline constexpr int SUPPORT_CARDS_IN_ROW = 5;

void RegisterFightListLayouts();

}  // namespace VRDA::UI::Layout::Battle
