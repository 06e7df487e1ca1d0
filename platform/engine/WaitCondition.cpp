/*
 * Decides whether a wait has ended, by one set of rules at the moment it is made and another in
 * the frames after it. WaitIsOver picks the set; neither changes the condition or the start, so
 * the caller can ask again each pass. Until and While need a predicate pointer, which is
 * dereferenced without a null check.
 */
#include "platform/engine/WaitCondition.h"

#include "platform/async/Task.h"
#include "platform/engine/Routine.h"

namespace Platform::Engine::detail {
namespace {

// No routine at all counts as ended, so a wait on nothing does not hang.
bool Ended(const RoutineState* routine) {
    return !routine || routine->status != RoutineStatus::Running;
}

bool Ended(const Platform::detail::TaskStateBase* task) {
    return !task || task->IsCompleted();
}

bool AtStart(const WaitCondition& condition) {
    switch (condition.kind) {
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame:
        case WaitKind::ScaledSeconds:
        case WaitKind::UnscaledSeconds:
            return false;  // even a zero delay lasts into the next frame
        case WaitKind::Frames:
            // Zero frames is the one count that ends on the spot; others are measured in InFrame.
            return condition.frames == 0;
        case WaitKind::Until:
            return *condition.predicate && (*condition.predicate)();
        case WaitKind::While:
            return !*condition.predicate || !(*condition.predicate)();
        case WaitKind::Task:
            return Ended(condition.task);
        case WaitKind::Routine:
            return Ended(condition.routine);
    }
    return false;
}

bool InFrame(const WaitCondition& condition, const WaitStart& start, const FrameClock& clock) {
    // This comes before the switch so that a predicate is not called from here during the starting
    // frame.
    if (clock.frameCount <= start.frame) {
        return false;  // never over in the frame in which it began
    }
    switch (condition.kind) {
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame:
            return true;
        case WaitKind::Frames:
            // A wait of 3 frames begun in frame 10 ends in frame 13.
            return clock.frameCount - start.frame >= condition.frames;
        case WaitKind::ScaledSeconds:
            // The tolerance lets a wait end when rounding in the summed clock leaves it a hair
            // short of the delay, which would otherwise cost another frame.
            return clock.scaledTime - start.scaledTime + FRAME_TIME_TOLERANCE >= condition.seconds;
        case WaitKind::UnscaledSeconds:
            return clock.unscaledTime - start.unscaledTime + FRAME_TIME_TOLERANCE >= condition.seconds;
        case WaitKind::Until:
            return (*condition.predicate)();
        case WaitKind::While:
            return !(*condition.predicate)();
        case WaitKind::Task:
            return Ended(condition.task);
        case WaitKind::Routine:
            return Ended(condition.routine);
    }
    return false;
}

}  // namespace

bool WaitIsOver(const WaitCondition& condition, WaitCheck check, const WaitStart& start,
                const FrameClock& clock) {
    return check == WaitCheck::AtStart ? AtStart(condition) : InFrame(condition, start, clock);
}

}  // namespace Platform::Engine::detail
