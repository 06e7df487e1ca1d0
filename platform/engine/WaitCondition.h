#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/FrameClock.h"

namespace Platform::detail {
class TaskStateBase;
}

namespace Platform::Engine::detail {

struct RoutineState;

enum class WaitKind {
    NextFrame,
    EndOfFrame,
    Frames,           // a number of frames after the start
    ScaledSeconds,    // game time, which stands still at time scale 0
    UnscaledSeconds,  // real time
    Until,            // a predicate that turns true
    While,            // a predicate that turns false
    Task,             // a task that ends, however it ends
    Routine,          // a started routine that ends, however it ends
};

// What a routine or a task waits for, seen in place (the pointers borrow from the waiting side).
struct WaitCondition {
    WaitKind kind = WaitKind::NextFrame;
    std::int64_t frames = 0;
    double seconds = 0;
    const std::function<bool()>* predicate = nullptr;
    const Platform::detail::TaskStateBase* task = nullptr;
    const RoutineState* routine = nullptr;
};

// The frame and clocks at which a wait began.
struct WaitStart {
    static constexpr std::int64_t UNSTARTED = -1;

    std::int64_t frame = UNSTARTED;
    double scaledTime = 0;
    double unscaledTime = 0;

    static WaitStart Now(const FrameClock& clock) noexcept {
        return {clock.frameCount, clock.scaledTime, clock.unscaledTime};
    }
};

enum class WaitCheck {
    AtStart,  // where the wait is made: only what can already hold ends it
    InFrame,  // a pass of a later frame
};

// Whether the wait is over. A predicate's exception reaches the caller, which decides what the
// failure means for its routine or task.
bool WaitIsOver(const WaitCondition& condition, WaitCheck check, const WaitStart& start,
                const FrameClock& clock);

}  // namespace Platform::Engine::detail
