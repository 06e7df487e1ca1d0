#pragma once

#include <chrono>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Video {
class VideoPlayer;
}

namespace VRDA::UI::Scene::Splash {

// A logo clip may take this long to be ready (real time: the decoder works on its own thread), and
// may play on this long past its length (the engine's unscaled time, which paces the picture);
// past either it is stopped and skipped, so a broken clip cannot hold the app on its splash.
inline constexpr std::chrono::milliseconds LOGO_PREPARE_LIMIT{5000};
inline constexpr std::chrono::milliseconds LOGO_OVERRUN_LIMIT{5000};

// Plays the clip of player, waits until it is prepared and then until it no longer plays, each
// tested once per frame, and stops it. A clip that fails to decode is skipped at once. Ends with
// the player, touching nothing once it is destroyed.
Platform::Engine::OwnedTask<void> PlayLogo(Platform::Video::VideoPlayer& player);

}  // namespace VRDA::UI::Scene::Splash
