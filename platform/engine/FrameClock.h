#pragma once

#include <cstdint>

namespace Platform::Engine {

// Comparisons of elapsed time allow for the rounding of summed frame steps.
inline constexpr double FRAME_TIME_TOLERANCE = 1e-6;

// The frame loop's clocks, advanced once at the start of every frame.
struct FrameClock {
    std::int64_t frameCount = 0;
    float timeScale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 1.0f / 30.0f;
    double scaledTime = 0;
    double unscaledTime = 0;

    void Advance(double unscaledDeltaSeconds) noexcept {
        unscaledDeltaTime = static_cast<float>(unscaledDeltaSeconds);
        deltaTime = static_cast<float>(unscaledDeltaSeconds * timeScale);
        unscaledTime += unscaledDeltaSeconds;
        scaledTime += unscaledDeltaSeconds * timeScale;
    }
};

}  // namespace Platform::Engine
