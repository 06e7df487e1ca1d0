/*
 * Provides frame-by-frame waiting and timing for coroutines, with Progress to turn elapsed time
 * into a clamped share.
 */
#include "ui/scene/common/ScaledMotion.h"

#include <algorithm>
#include <utility>

#include "platform/engine/FrameWaits.h"
#include "platform/engine/Time.h"

namespace VRDA::UI::Scene::Common {

Platform::Engine::OwnedTask<void> Tween(Platform::Engine::Component& owner, float duration,
                                        std::function<void(float elapsed)> step) {
    (void)owner;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Platform::Engine::Time::DeltaTime();
        // The last call can pass more than duration: with 0.3 seconds and frames of 0.125, step
        // gets 0.125, 0.25 and 0.375. Progress caps that at 1. A duration of 0 never calls step.
        step(elapsed);
        auto frame = Platform::Engine::NextFrame();
        co_await frame;
    }
}

Platform::Engine::OwnedTask<void> WaitScaled(Platform::Engine::Component& owner, float seconds) {
    (void)owner;
    float elapsed = 0;
    while (elapsed < seconds) {
        // Waiting comes before adding, so only frames after the call count.
        auto frame = Platform::Engine::NextFrame();
        co_await frame;
        elapsed += Platform::Engine::Time::DeltaTime();
    }
}

Platform::Engine::OwnedTask<void> OneFrame(Platform::Engine::Component& owner) {
    (void)owner;
    auto frame = Platform::Engine::NextFrame();
    co_await frame;
}

float Progress(float elapsed, float duration) noexcept {
    if (duration <= 0)
        return 1;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

}  // namespace VRDA::UI::Scene::Common
