#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace VRDA::UI::Scene::Common {

// One frame-loop motion on scaled game time: each step adds the frame's delta time to the elapsed
// time and hands it to step; it ends on the first step at which the elapsed time had already
// reached duration, so a duration of 0 or less ends at once. Time scale 0 holds it where it is.
Platform::Engine::OwnedTask<void> Tween(Platform::Engine::Component& owner, float duration,
                                        std::function<void(float elapsed)> step);

// Waits seconds of scaled game time.
Platform::Engine::OwnedTask<void> WaitScaled(Platform::Engine::Component& owner, float seconds);

// Waits one frame.
Platform::Engine::OwnedTask<void> OneFrame(Platform::Engine::Component& owner);

// The share of duration that elapsed stands for, clamped to 0..1 (1 for a duration of 0 or less).
float Progress(float elapsed, float duration) noexcept;

}  // namespace VRDA::UI::Scene::Common
