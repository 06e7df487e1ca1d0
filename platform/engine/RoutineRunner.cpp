/*
 * Drives started coroutines through a cycle of step, settle and park. Start registers a routine
 * with its owner and runs the first step; Settle then ends it, steps it again or parks it by its
 * wait. RunWaits and RunEndOfFrame take parked routines back out and step them, so their entries
 * in the lists keep the states alive between steps. Each ending goes through Finish, which unlinks
 * the owner, destroys the frames and settles the completion task. Code run by a step may start or
 * stop other routines, so the lists are swapped, moved out or indexed rather than held by iterator
 * across a step.
 */
#include "platform/engine/RoutineRunner.h"

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {
namespace {

detail::WaitKind KindOf(YieldInstruction::Kind kind) {
    switch (kind) {
        case YieldInstruction::Kind::NextFrame:
            return detail::WaitKind::NextFrame;
        case YieldInstruction::Kind::EndOfFrame:
            return detail::WaitKind::EndOfFrame;
        case YieldInstruction::Kind::Seconds:
            return detail::WaitKind::ScaledSeconds;
        case YieldInstruction::Kind::SecondsRealtime:
            return detail::WaitKind::UnscaledSeconds;
        case YieldInstruction::Kind::Until:
            return detail::WaitKind::Until;
        case YieldInstruction::Kind::While:
            return detail::WaitKind::While;
        case YieldInstruction::Kind::Task:
            return detail::WaitKind::Task;
        case YieldInstruction::Kind::Routine:
            return detail::WaitKind::Routine;
    }
    // Reached only by a value outside the enumerators, which then counts as a wait for the next
    // frame.
    return detail::WaitKind::NextFrame;
}

// The result points at the wait's own predicate instead of copying it, so the wait must outlive
// the condition.
detail::WaitCondition ConditionOf(const YieldInstruction& wait) {
    return {.kind = KindOf(wait.kind),
            .seconds = wait.seconds,
            .predicate = &wait.predicate,
            .task = wait.task.get(),
            .routine = wait.routine.get()};
}

}  // namespace

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    // Checked before anything is recorded, so a refused start leaves neither an entry in the
    // owner's list nor a changed running count.
    if (owner.IsDestroyed() || !owner.GetGameObject().ActiveInHierarchy()) {
        throw InvalidOperationException("Routine couldn't be started because the game object '" +
                                        owner.GetGameObject().Path() + "' is inactive.");
    }
    auto& routines = owner.Record({}).routines;
    if (!routines) {
        routines = std::make_unique<std::vector<detail::RoutineState*>>();
    }
    // StopAll calls shared_from_this on the state, which needs it to be owned by a shared_ptr from
    // the beginning.
    auto state = std::make_shared<detail::RoutineState>();
    state->routine = std::move(routine);
    state->runner = this;
    state->owner = &owner;
    // The position the next line fills: with two routines already listed, this one gets index 2.
    // Finish relies on it to remove the entry without a search.
    state->ownerIndex = routines->size();
    routines->push_back(state.get());
    ++m_running;
    // Taken before the step, which gives the state away. If the first step already ends the
    // routine, this handle still keeps its status and error readable.
    RoutineHandle handle(state);
    Step(std::move(state));
    return handle;
}

bool RoutineRunner::IsOver(detail::RoutineState& state, detail::WaitCheck check) const {
    return IsOver(state.routine.Current(), state.parked, check);
}

bool RoutineRunner::IsOver(const YieldInstruction& wait, const detail::WaitStart& parked,
                           detail::WaitCheck check) const {
    // The most common wait by far is answered here, as WaitIsOver would answer it.
    if (wait.kind == YieldInstruction::Kind::NextFrame) {
        // A routine parked in frame 10 goes on from frame 11; a check in frame 10 leaves it
        // parked, however often it is made.
        return check == detail::WaitCheck::InFrame && m_clock.frameCount > parked.frame;
    }
    return detail::WaitIsOver(ConditionOf(wait), check, parked, m_clock);
}

void RoutineRunner::Fault(detail::RoutineState& state, std::exception_ptr error, const char* what) {
    // Stored before Finish, which passes this same error on to the completion task.
    state.error = std::move(error);
    Log::Error(std::string(what) + DescribeException(state.error));
    Finish(state, RoutineStatus::Faulted);
}

[[gnu::always_inline]] inline bool RoutineRunner::RunStep(detail::RoutineState& state) noexcept {
    bool yielded = false;
    // While this is set, Stop only leaves a request, because destroying a coroutine frame whose
    // body is still running is undefined behaviour.
    state.stepping = true;
    try {
        yielded = state.routine.MoveNext();
    } catch (...) {
        // The answer stays false as well, so callers must look at the error before they take false
        // for a normal end.
        state.error = std::current_exception();
    }
    state.stepping = false;
    return yielded;
}

void RoutineRunner::Step(std::shared_ptr<detail::RoutineState>&& state) {
    const bool yielded = RunStep(*state);
    Settle(std::move(state), yielded);
}

void RoutineRunner::Settle(std::shared_ptr<detail::RoutineState>&& state, bool yielded) {
    for (;;) {
        // The request is tested first: a routine that stops itself and then returns or throws in
        // the same step ends as Stopped, not as Completed or Faulted.
        if (state->stopRequested) {
            Finish(*state, RoutineStatus::Stopped);
            return;
        }
        if (state->error) {
            Fault(*state, state->error, "routine failed: ");
            return;
        }
        if (!yielded) {
            Finish(*state, RoutineStatus::Completed);
            return;
        }
        // Refers to a wait that may live in the coroutine's frame. It is invalid after the next
        // step, so the loop fetches it anew each time round.
        const YieldInstruction& wait = state->routine.Current();
        // A wait for the next frame is never over where it is made.
        if (wait.kind != YieldInstruction::Kind::NextFrame) {
            bool over = false;
            try {
                over = IsOver(wait, state->parked, detail::WaitCheck::AtStart);
            } catch (...) {
                Fault(*state, std::current_exception(), "routine wait failed: ");
                return;
            }
            if (over) {
                // Looping instead of calling Step again keeps the stack flat when a body yields
                // many waits in a row that are already over.
                yielded = RunStep(*state);
                continue;
            }
        }
        state->parked = detail::WaitStart::Now(m_clock);
        state->parkedKind = wait.kind;
        if (wait.kind == YieldInstruction::Kind::EndOfFrame) {
            m_atEndOfFrame.push_back(std::move(state));
        } else {
            // Normally the waiting list itself; during the first pass of RunWaits it is the side
            // list, so that the list being walked doesn't grow.
            m_parkInto->push_back(std::move(state));
        }
        return;
    }
}

void RoutineRunner::RunWaits() {
    auto& list = m_waiting;
    m_endedInPass = false;
    // A routine parked during this pass began its wait in this frame, which no check of this
    // frame ends: only the entries present at the start are checked, and those parked since
    // go behind the kept ones, in the order they were parked.
    const std::size_t count = list.size();
    // Where the next entry that stays is written. With A B C D, of which only B goes on and parks
    // again, C and D move up to 1 and 2, the list is cut to three, and B is appended: A C D B.
    std::size_t kept = 0;
    m_parkedInPass.clear();
    m_parkInto = &m_parkedInPass;
    // Each entry is a heap block of its own that the pass reads first: ask for it a few entries ahead.
    constexpr std::size_t LOOK_AHEAD = 8;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + LOOK_AHEAD < count) {
            __builtin_prefetch(list[i + LOOK_AHEAD].get());
        }
        detail::RoutineState& waiting = *list[i];
        // Stop ends a parked routine without looking for it in the lists; its leftover entry is
        // dropped here.
        if (waiting.status != RoutineStatus::Running) {
            list[i].reset();
            continue;
        }
        bool over = false;
        if (waiting.parkedKind == YieldInstruction::Kind::NextFrame) [[likely]] {
            // Same rule as in IsOver, answered from the state alone without reading the coroutine
            // frame.
            over = m_clock.frameCount > waiting.parked.frame;
        } else {
            try {
                over = IsOver(waiting.routine.Current(), waiting.parked, detail::WaitCheck::InFrame);
            } catch (...) {
                // Moved out of its slot so that the state lives until Fault is done with it. The
                // slot isn't counted as kept and goes when the list is cut.
                std::shared_ptr<detail::RoutineState> failed = std::move(list[i]);
                Fault(*failed, std::current_exception(), "routine wait failed: ");
                continue;
            }
        }
        if (!over) {
            if (kept != i) {
                list[kept] = std::move(list[i]);
            }
            ++kept;
            continue;
        }
        // Nothing is parked in this list during the pass, so the entry keeps the routine alive
        // in place while it steps.
        const bool yielded = RunStep(waiting);
        // The usual step ends on another wait for the next frame: it is parked here, and whatever
        // else it did goes through Settle.
        if (yielded && !waiting.stopRequested && !waiting.error &&
            waiting.routine.Current().kind == YieldInstruction::Kind::NextFrame) [[likely]] {
            waiting.parked = detail::WaitStart::Now(m_clock);
            waiting.parkedKind = YieldInstruction::Kind::NextFrame;
            m_parkedInPass.push_back(std::move(list[i]));
            continue;
        }
        std::shared_ptr<detail::RoutineState> state = std::move(list[i]);
        Settle(std::move(state), yielded);
    }
    // Set back before the sweeps below, whose steps park straight into the waiting list.
    m_parkInto = &m_waiting;
    // When no entry stayed, which is usual if all wait for the next frame, swapping the buffers
    // saves moving each pointer.
    if (kept == 0) {
        list.swap(m_parkedInPass);
    } else {
        list.resize(kept);
        for (auto& parked : m_parkedInPass) {
            list.push_back(std::move(parked));
        }
    }
    m_parkedInPass.clear();
    // A routine that waits for another one that ended in this pass goes on in this pass too,
    // whatever their order in the list.
    while (std::exchange(m_endedInPass, false)) {
        // A step may append to this list and reallocate it, so the size is read again each time
        // and the entry is moved out before it steps. Emptied slots stay until the sweep ends,
        // which keeps the indices steady. If A waits for B and B for C, and C ended above, a sweep
        // that meets A first lets only B go on; B's end sets the flag again and the next sweep
        // reaches A.
        for (std::size_t i = 0; i < list.size(); ++i) {
            detail::RoutineState* waiting = list[i].get();
            if (waiting && waiting->status == RoutineStatus::Running &&
                waiting->routine.Current().kind == YieldInstruction::Kind::Routine &&
                IsOver(*waiting, detail::WaitCheck::InFrame)) {
                std::shared_ptr<detail::RoutineState> state = std::move(list[i]);
                Step(std::move(state));
            }
        }
        std::erase(list, nullptr);
    }
}

void RoutineRunner::RunEndOfFrame() {
    // A routine that yields EndOfFrame again parks in the list just emptied, so it runs at the end
    // of the next frame and not again in this loop.
    m_endOfFrameScratch.swap(m_atEndOfFrame);
    for (auto& state : m_endOfFrameScratch) {
        if (state->status == RoutineStatus::Running) {
            Step(std::move(state));
        }
    }
    m_endOfFrameScratch.clear();
}

bool RoutineRunner::StopParked() {
    bool any = false;
    for (auto* list : {&m_waiting, &m_atEndOfFrame}) {
        // Taken out first, since Finish runs destructors and completes tasks that may start
        // routines; those park in the emptied list without disturbing this loop.
        auto dropped = std::move(*list);
        list->clear();
        for (auto& state : dropped) {
            if (state && state->status == RoutineStatus::Running) {
                Finish(*state, RoutineStatus::Stopped);
            }
        }
        // Counts the entries taken, including those whose routine had already ended.
        any = any || !dropped.empty();
    }
    return any;
}

void RoutineRunner::Stop(const std::shared_ptr<detail::RoutineState>& state) {
    if (!state || state->status != RoutineStatus::Running) {
        return;
    }
    // Also met when the body calls StopAll on its own owner.
    if (state->stepping) {
        state->stopRequested = true;  // it stopped itself: finish after the step
        return;
    }
    Finish(*state, RoutineStatus::Stopped);
}

void RoutineRunner::StopAll(Component& owner) {
    const auto& routines = owner.Record({}).routines;
    if (!routines || routines->empty()) {
        return;
    }
    // Finish removes entries from the owner's list, so the loop works on a copy, whose shared
    // pointers also keep each state alive until all are stopped.
    std::vector<std::shared_ptr<detail::RoutineState>> running;
    running.reserve(routines->size());
    for (detail::RoutineState* state : *routines) {
        running.push_back(state->shared_from_this());
    }
    for (const auto& state : running) {
        Stop(state);
    }
}

void RoutineRunner::Finish(detail::RoutineState& state, RoutineStatus status) {
    if (state.status != RoutineStatus::Running) {
        return;
    }
    // Set before any destructor runs: a local that calls Stop on this routine while its frame is
    // destroyed finds it ended and does nothing.
    state.status = status;
    --m_running;
    m_endedInPass = true;
    if (Component* owner = state.owner) {
        auto& routines = *owner->Record({}).routines;
        const std::size_t index = state.ownerIndex;
        // The last entry fills the gap, so removal takes constant time but doesn't keep the order.
        // Ending A in A B C gives C B, and C's stored index changes from 2 to 0.
        if (index + 1 != routines.size()) {
            routines[index] = routines.back();
            routines[index]->ownerIndex = index;
        }
        routines.pop_back();
        state.owner = nullptr;
    }
    // Destroying the frames runs the locals' destructors only; no further step.
    Routine frames = std::move(state.routine);
    frames.Dispose();
    // Settled last, so whoever reacts to the task finds the routine unlinked and its locals gone.
    if (state.completion) {
        switch (status) {
            case RoutineStatus::Completed:
                state.completion->TrySetResult(std::monostate{});
                break;
            case RoutineStatus::Faulted:
                state.completion->TrySetException(state.error);
                break;
            // No caller passes Running; it is listed to cover the enum.
            case RoutineStatus::Running:
            case RoutineStatus::Stopped:
                state.completion->TrySetCanceled();
                break;
        }
    }
}

}  // namespace Platform::Engine
