#pragma once

#include <chrono>
#include <cstdint>

#include "platform/core/UniqueFunction.h"

namespace Platform {

// One timer thread for the whole process: callbacks run on it when their time comes, so they
// must be short (complete a task, request a cancellation). No busy waiting.
class Timer {
public:
    using Clock = std::chrono::steady_clock;

    // Answers an id that Cancel takes.
    static std::uint64_t Schedule(Clock::time_point due, UniqueFunction<void()> callback);
    static std::uint64_t ScheduleAfter(std::chrono::milliseconds delay, UniqueFunction<void()> callback) {
        return Schedule(Clock::now() + delay, std::move(callback));
    }
    // True when the callback was removed before it ran.
    static bool Cancel(std::uint64_t id);
};

}  // namespace Platform
