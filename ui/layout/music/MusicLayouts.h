#pragma once

namespace VRDA::UI::Layout::Music {

// The music screen: its scene, registered under its scene code, and its row template.
inline constexpr const char* MUSIC_SCENE = "MUS001";
inline constexpr const char* MUSIC_GROUP = "MusicGroup";

void RegisterMusicLayouts();

}  // namespace VRDA::UI::Layout::Music
