#pragma once

#include <cstdint>

#include "platform/core/DateTime.h"
#include "platform/core/ScopedInstanceOverride.h"

namespace Platform {

// The device's clocks: the wall clock (which the user may set at will) and a monotonic source that
// only moves forward, for stopwatches. Tests replace both with a FakeClock.
class Clock {
public:
    virtual ~Clock() = default;

    // The wall clock, kind Utc.
    virtual DateTime UtcNow() const = 0;
    // 100-ns ticks from an arbitrary origin; never goes back.
    virtual std::int64_t MonotonicTicks() const = 0;

    // The wall clock in the process time zone, kind Local.
    DateTime LocalNow() const { return UtcNow().ToLocalTime(); }

    // The installed clock: the system's, unless a test installed another. Safe to call from any thread.
    static Clock& Instance();
    // Installs `clock` (null puts the system clock back) and answers the previous replacement, if any.
    // Use ScopedClockOverride rather than calling this directly.
    static Clock* SetInstanceForTesting(Clock* clock);
};

using ScopedClockOverride = ScopedInstanceOverride<Clock>;

}  // namespace Platform
