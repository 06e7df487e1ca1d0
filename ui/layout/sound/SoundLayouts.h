#pragma once

namespace VRDA::UI::Layout::Sound {

// Registers the sound manager's template ("SoundManager"): the mixer, the music, effect and voice
// sources routed to its three groups, and the carriers of the channel sources.
void RegisterSoundLayouts();

}  // namespace VRDA::UI::Layout::Sound
