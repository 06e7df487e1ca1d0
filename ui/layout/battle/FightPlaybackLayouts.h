#pragma once

namespace VRDA::UI::Layout::Battle {

// The fight playback screen, registered under its scene code: the stage with its six fighter
// slots and their anchors, the controls over it, the pause and retire dialogs.
inline constexpr const char* FIGHT_PLAYBACK_SCENE = "BAT002";

void RegisterFightPlaybackLayouts();

}  // namespace VRDA::UI::Layout::Battle
