#pragma once

#include <atomic>
#include <cstdint>

#include "platform/core/Clock.h"

namespace Platform {

// A clock for tests: the wall time and the monotonic time stand still until the test sets or advances
// them, independently of each other (so a test can move the device clock without moving a stopwatch).
// Readable from any thread.
class FakeClock final : public Clock {
public:
    // Starts at 2019-10-31 06:20:00 UTC on the wall and at monotonic tick 0.
    FakeClock();
    explicit FakeClock(DateTime utcNow);

    DateTime UtcNow() const override;
    std::int64_t MonotonicTicks() const override { return m_monotonicTicks.load(); }

    // A UTC or unspecified value is taken as UTC, a local one is converted with the process zone.
    void SetUtcNow(DateTime value);
    // A local or unspecified value is taken as local time in the process zone.
    void SetLocalNow(DateTime value);
    // Moves the wall clock only (the user changes the device time).
    void AdvanceWallClock(TimeSpan by);
    // Moves the monotonic time only.
    void AdvanceMonotonic(TimeSpan by);
    // Time passes: both move by the same amount.
    void Advance(TimeSpan by);

private:
    std::atomic<std::int64_t> m_utcTicks;
    std::atomic<std::int64_t> m_monotonicTicks{0};
};

}  // namespace Platform
