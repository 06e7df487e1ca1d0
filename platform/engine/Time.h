#pragma once

#include <cstdint>

namespace Platform::Engine {

// The frame loop's clocks, as of the start of the current frame. Scaled values follow the time
// scale; unscaled ones do not. The headless host advances by a fixed step per frame; the
// real-time host by the monotonic clock.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since the loop started.
    static double ScaledTime();
    static double UnscaledTime();
    static std::int64_t FrameCount();

    static float TimeScale();
    // 0 stops scaled time only; negative or not-a-number scales throw ArgumentOutOfRangeException.
    // A scene load sets it back to 1.
    static void SetTimeScale(float scale);

    // The fixed step that the novel panels advance by once per frame (a project setting).
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
};

}  // namespace Platform::Engine
