/*
 * Steps coroutines that may yield other coroutines, and gives outside code a handle to their
 * state. A routine's promise owns the child it yielded, so nested routines form a chain that Step
 * descends before it resumes the outer one. An exception leaving a child is stored in its parent's
 * promise and the parent is resumed; one leaving the outermost routine reaches Step's caller.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/RoutineRunner.h"

namespace Platform::Engine {

YieldInstruction Wait::ForRoutine(const RoutineHandle& handle) {
    if (!handle.IsValid()) {
        throw ArgumentNullException("handle");
    }
    YieldInstruction instruction = Make(YieldInstruction::Kind::Routine);
    instruction.routine = handle.State();
    return instruction;
}

// The exchange empties the slot first, so one child failure is thrown only once.
void Routine::YieldAwaiter::RethrowInjected() const {
    std::rethrow_exception(std::exchange(m_promise->m_injected, nullptr));
}

// Destroying a suspended outer frame takes its child along, and through that child's promise the
// rest of the chain.
Routine::promise_type::~promise_type() {
    if (m_child) {
        m_child.destroy();
    }
}

void Routine::promise_type::ClearKept() noexcept {
    if (m_kept.kind != YieldInstruction::Kind::NextFrame || m_kept.predicate || m_kept.task ||
        m_kept.routine || m_kept.seconds != 0) {
        m_kept = {};
    }
}

Routine::YieldAwaiter Routine::promise_type::yield_value(Routine child) {
    ClearCurrent();
    // Ownership of the frame moves here, so the parameter's end cannot destroy it. An empty child
    // leaves m_child null, which the awaiter learns from its flag.
    m_child = std::exchange(child.m_handle, {});
    return YieldAwaiter(this, !m_child);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Dispose();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

void Routine::Dispose() noexcept {
    if (auto handle = std::exchange(m_handle, {})) {
        handle.destroy();
    }
}

bool Routine::AfterResume(Handle handle) {
    if (handle.done()) {
        if (auto error = std::exchange(handle.promise().m_error, nullptr)) {
            std::rethrow_exception(error);
        }
        return false;
    }
    return Step(handle);
}

bool Routine::Step(Handle handle) {
    if (handle.done()) {
        return false;
    }
    promise_type& promise = handle.promise();
    // When a child ends without yielding, the loop goes on to resume its parent in the same call.
    // If A yields B and B finishes at its first step, A continues at once.
    for (;;) {
        if (promise.m_child) {
            bool childYielded = false;
            try {
                childYielded = Step(promise.m_child);
            } catch (...) {
                promise.m_injected = std::current_exception();
            }
            if (childYielded) {
                return true;
            }
            // The member is cleared before the frame goes, so the promise's destructor cannot
            // destroy it a second time.
            std::exchange(promise.m_child, {}).destroy();
        }
        promise.ClearCurrent();
        handle.resume();
        if (handle.done()) {
            if (auto error = std::exchange(promise.m_error, nullptr)) {
                std::rethrow_exception(error);
            }
            return false;
        }
        if (!promise.m_child) {
            return true;
        }
        // A nested routine was yielded: its first step runs now.
    }
}

// With A waiting on B and B on C, this returns C's instruction. The reference points to what that
// promise currently holds, so don't keep it across a step.
const YieldInstruction& Routine::NestedCurrent() const {
    static const YieldInstruction none;
    if (!m_handle) {
        return none;
    }
    const promise_type* promise = &m_handle.promise();
    while (promise->m_child) {
        promise = &promise->m_child.promise();
    }
    return *promise->m_current;
}

RoutineStatus RoutineHandle::Status() const {
    if (!m_state) {
        throw NullReferenceException("no routine");
    }
    return m_state->status;
}

void RoutineHandle::Stop() const {
    if (m_state && m_state->runner) {
        m_state->runner->Stop(m_state);
    }
}

Task<void> RoutineHandle::Completion() const {
    if (!m_state) {
        throw NullReferenceException("no routine");
    }
    // The task state is made on first request and shared by later calls. A routine that has
    // already ended settles it here; a running one leaves it pending.
    if (!m_state->completion) {
        m_state->completion = Platform::detail::MakeTaskState<void>();
        switch (m_state->status) {
            case RoutineStatus::Running:
                break;
            case RoutineStatus::Completed:
                m_state->completion->TrySetResult(std::monostate{});
                break;
            case RoutineStatus::Faulted:
                m_state->completion->TrySetException(m_state->error);
                break;
            default:
                m_state->completion->TrySetCanceled();
                break;
        }
    }
    return Task<void>(m_state->completion);
}

}  // namespace Platform::Engine
