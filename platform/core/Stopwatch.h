#pragma once

#include <cstdint>

#include "platform/core/TimeSpan.h"

namespace Platform {

// Measures elapsed time on the monotonic source of Clock::Instance(), so setting the device clock
// does not move it. A small value: no allocation, no lock.
class Stopwatch {
public:
    Stopwatch() = default;
    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return m_running; }

    TimeSpan Elapsed() const { return TimeSpan(ElapsedTicks()); }
    // In 100-ns ticks (not in the source's own units).
    std::int64_t ElapsedTicks() const;
    std::int64_t ElapsedMilliseconds() const { return ElapsedTicks() / TimeSpan::TicksPerMillisecond; }

private:
    std::int64_t m_elapsed = 0;
    std::int64_t m_startedAt = 0;
    bool m_running = false;
};

}  // namespace Platform
