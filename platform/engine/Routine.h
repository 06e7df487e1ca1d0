#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/async/Task.h"
#include "platform/engine/SlotPool.h"
#include "platform/engine/WaitCondition.h"

namespace Platform::Engine {

class Component;
class Routine;
class RoutineRunner;
class RoutineHandle;

// What a routine waits for between two of its steps. Made by the Wait functions; a routine
// hands one to the frame loop with co_yield.
struct YieldInstruction {
    enum class Kind {
        NextFrame,        // the next frame, after the components' Update
        EndOfFrame,       // the end of this frame, after every LateUpdate
        Seconds,          // scaled game time (stands still at time scale 0)
        SecondsRealtime,  // unscaled time
        Until,            // a predicate that turns true
        While,            // a predicate that turns false
        Task,             // a task that ends, however it ends
        Routine,          // a started routine that ends, however it ends
    };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
    Platform::detail::StateHold<Platform::detail::TaskStateBase> task;
    std::shared_ptr<detail::RoutineState> routine;
};

namespace Wait {
inline YieldInstruction Make(YieldInstruction::Kind kind, double seconds = 0,
                             std::function<bool()> predicate = nullptr) {
    YieldInstruction instruction;
    instruction.kind = kind;
    instruction.seconds = seconds;
    instruction.predicate = std::move(predicate);
    return instruction;
}
inline YieldInstruction NextFrame() {
    return {};
}
inline YieldInstruction EndOfFrame() {
    return Make(YieldInstruction::Kind::EndOfFrame);
}
inline YieldInstruction Seconds(double seconds) {
    return Make(YieldInstruction::Kind::Seconds, seconds);
}
inline YieldInstruction SecondsRealtime(double seconds) {
    return Make(YieldInstruction::Kind::SecondsRealtime, seconds);
}
// The predicate is tested at the yield (true goes straight on), then once per frame.
inline YieldInstruction Until(std::function<bool()> predicate) {
    return Make(YieldInstruction::Kind::Until, 0, std::move(predicate));
}
inline YieldInstruction While(std::function<bool()> predicate) {
    return Make(YieldInstruction::Kind::While, 0, std::move(predicate));
}
template <class T>
YieldInstruction ForTask(const Task<T>& task) {
    YieldInstruction instruction = Make(YieldInstruction::Kind::Task);
    instruction.task = task.StatePtr();
    return instruction;
}
YieldInstruction ForRoutine(const RoutineHandle& handle);
}  // namespace Wait

// A per-frame routine: a generator coroutine that yields wait instructions. It does nothing
// until stepped: by the frame loop after Component::StartCoroutine (the first step runs inside
// the start), or by hand with MoveNext() where a caller drives it itself.
//
//     Routine FadeIn(Panel* panel, float duration) {
//         for (float elapsed = 0; elapsed < duration;) {
//             elapsed += Time::UnscaledDeltaTime();
//             panel->SetAlpha(elapsed / duration);
//             co_yield Wait::EndOfFrame();
//         }
//     }
//
// co_yield of another Routine runs it nested: its first step at once, then it is stepped in
// place of the parent until it ends, and the parent goes on in that same step (at once for an
// empty Routine). An exception
// from a nested routine is raised in the parent at its co_yield. Destroying or disposing a
// routine destroys its frames (their locals) without running any further step.
class Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    class YieldAwaiter {
    public:
        explicit YieldAwaiter(promise_type* promise, bool ready = false)
            : m_promise(promise), m_ready(ready) {}
        bool await_ready() const noexcept { return m_ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;

    private:
        [[noreturn]] void RethrowInjected() const;

        promise_type* m_promise;
        bool m_ready;
    };

    class promise_type {
    public:
        promise_type() = default;
        promise_type(const promise_type&) = delete;
        ~promise_type();

        // The frames of running routines lie side by side, so the frame's pass over them reads
        // memory in order.
        static void* operator new(std::size_t size) {
            return size <= detail::kLargestSlot ? detail::TakeSlot(detail::SlotPoolOfSize(size))
                                                : ::operator new(size);
        }
        static void operator delete(void* frame, std::size_t size) noexcept {
            if (size <= detail::kLargestSlot) {
                detail::ReturnSlot(frame);
            } else {
                ::operator delete(frame);
            }
        }

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { m_error = std::current_exception(); }

        // A wait made in the co_yield (the usual Wait::...() call) lives in the frame until the
        // routine goes on, so it is read where it is instead of being moved in and out.
        YieldAwaiter yield_value(YieldInstruction&& instruction) noexcept {
            m_current = &instruction;
            return YieldAwaiter(this);
        }
        YieldAwaiter yield_value(const YieldInstruction& instruction) {
            return Keep(YieldInstruction(instruction));
        }
        YieldAwaiter yield_value(Routine child);
        YieldAwaiter yield_value(const RoutineHandle& handle) { return Keep(Wait::ForRoutine(handle)); }
        template <class T>
        YieldAwaiter yield_value(const Task<T>& task) {
            return Keep(Wait::ForTask(task));
        }

    private:
        friend class Routine;
        friend class YieldAwaiter;

        // A wait that only lives as long as its yield_value call is kept here until the routine
        // goes on; empty otherwise.
        YieldAwaiter Keep(YieldInstruction instruction) {
            m_kept = std::move(instruction);
            m_current = &m_kept;
            return YieldAwaiter(this);
        }
        // Lets go of the last wait (and of what it holds) before the routine goes on. Inline for
        // the usual wait, made in the co_yield itself.
        [[gnu::always_inline]] void ClearCurrent() noexcept {
            if (m_current != &m_kept) [[likely]] {
                m_current = &m_kept;
            } else {
                ClearKept();
            }
        }
        void ClearKept() noexcept;

        YieldInstruction m_kept;
        const YieldInstruction* m_current = &m_kept;
        Handle m_child;
        std::exception_ptr m_error;
        std::exception_ptr m_injected;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Dispose(); }

    bool IsValid() const noexcept { return static_cast<bool>(m_handle); }
    // True once the body has run to its end (or there is no body).
    bool IsDone() const noexcept { return !m_handle || m_handle.done(); }

    // Runs the routine up to its next wait: true when it yielded one (see Current()), false when
    // it has ended. An exception that escapes the body is raised here.
    bool MoveNext() {
        if (!m_handle) {
            return false;
        }
        // The usual step, a body with nothing nested that yields again, stays inline: a busy frame
        // takes one per running routine.
        promise_type& promise = m_handle.promise();
        if (m_handle.done() || promise.m_child) {
            return Step(m_handle);
        }
        promise.ClearCurrent();
        m_handle.resume();
        if (!m_handle.done() && !promise.m_child) [[likely]] {
            return true;
        }
        return AfterResume(m_handle);
    }
    // The wait the innermost running routine yielded last.
    const YieldInstruction& Current() const {
        // Read once per routine and frame: the common case, no nested routine, stays inline.
        if (m_handle && !m_handle.promise().m_child) {
            return *m_handle.promise().m_current;
        }
        return NestedCurrent();
    }

    // Destroys the frames without running them further.
    void Dispose() noexcept;

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    static bool Step(Handle handle);
    // The body has ended, or yielded a nested routine whose first step runs now.
    static bool AfterResume(Handle handle);
    const YieldInstruction& NestedCurrent() const;

    Handle m_handle;
};

inline void Routine::YieldAwaiter::await_resume() const {
    if (m_promise->m_injected) {
        RethrowInjected();
    }
}

enum class RoutineStatus { Running, Completed, Stopped, Faulted };

namespace detail {
// A routine started on a component, shared by the frame loop and the handles.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine routine;
    RoutineRunner* runner = nullptr;
    Component* owner = nullptr;
    std::size_t ownerIndex = 0;
    RoutineStatus status = RoutineStatus::Running;
    bool stepping = false;
    bool stopRequested = false;
    // The kind of the wait it is parked on, kept beside the start so that the frame's pass over
    // the parked routines reads their frames only when they go on.
    YieldInstruction::Kind parkedKind = YieldInstruction::Kind::NextFrame;
    WaitStart parked;
    std::exception_ptr error;
    Platform::detail::StateHold<Platform::detail::TaskState<void>> completion;
};
}  // namespace detail

// The handle StartCoroutine answers. An empty handle names no routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : m_state(std::move(state)) {}

    bool IsValid() const noexcept { return m_state != nullptr; }
    bool IsRunning() const noexcept { return m_state && m_state->status == RoutineStatus::Running; }
    RoutineStatus Status() const;
    // The exception that ended a faulted routine.
    std::exception_ptr Error() const { return m_state ? m_state->error : nullptr; }

    // Stops the routine: its frames are destroyed at once, or right after its current step when
    // it stops itself. Nothing happens when it has already ended.
    void Stop() const;

    // A task that ends when the routine does: completed, faulted with its error, or cancelled
    // when it was stopped (by handle, by its object's deactivation or destruction).
    Task<void> Completion() const;

    const std::shared_ptr<detail::RoutineState>& State() const noexcept { return m_state; }
    bool operator==(const RoutineHandle& other) const noexcept { return m_state == other.m_state; }

private:
    std::shared_ptr<detail::RoutineState> m_state;
};

}  // namespace Platform::Engine
