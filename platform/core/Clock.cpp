/*
 * Hands out the process-wide clock, either the system's wall and steady clocks or a replacement
 * held in one atomic pointer that Instance consults on every call.
 */
#include "platform/core/Clock.h"

#include <atomic>
#include <chrono>

namespace Platform {
namespace {

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
        // Dividing nanoseconds by 100 gives ticks (1,500 ns is 15), and UnixEpochTicks moves the
        // origin from 1970 to year 1.
        return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
    }

    std::int64_t MonotonicTicks() const override {
        const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceStart).count() / 100;
    }
};

std::atomic<Clock*> g_override{nullptr};

}  // namespace

Clock& Clock::Instance() {
    if (Clock* replacement = g_override.load(std::memory_order_acquire)) {
        return *replacement;
    }
    static SystemClock system;
    return system;
}

Clock* Clock::SetInstanceForTesting(Clock* clock) {
    // The release half publishes the replacement's contents to threads that load the pointer with
    // acquire.
    return g_override.exchange(clock, std::memory_order_acq_rel);
}

}  // namespace Platform
