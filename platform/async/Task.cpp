/*
 * Carries the parts of a task's life that need no template: failing or cancelling it, blocking
 * until it ends, and raising its failure to readers. An end goes through three steps in fixed
 * order: claim it under the state's lock, publish the status while letting go of the lock, then
 * tell the waiters. A routine destroyed on a wait takes a detour through a per-thread stack, so
 * that its task is cancelled only after the frame's memory is freed. Delays and cancellation
 * suppression are built on the same steps.
 */
#include "platform/async/Task.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>

#include "platform/async/StateLock.h"
#include "platform/async/Timer.h"
#include "platform/core/Log.h"

namespace Platform {
namespace detail {
namespace {

// Null means no call is made. The release store pairs with the acquire load in AtEnd, so what was
// set up before installing the seam is visible to the thread that calls it.
std::atomic<TaskEndSeam> g_endSeam{nullptr};

}  // namespace

void SetTaskEndSeam(TaskEndSeam seam) noexcept {
    g_endSeam.store(seam, std::memory_order_release);
}

// Only a fault is reported; a cancelled task goes silently. The relaxed read suffices because
// LetGo's acquire-release count orders earlier holders' writes before destruction.
TaskStateBase::~TaskStateBase() {
    if (Status() == TaskStatus::Faulted && !m_observed.load(std::memory_order_relaxed)) {
        // Nobody awaited or read this task before letting go of it: say so rather than lose it.
        std::string text = "unobserved task exception:";
        for (const auto& error : m_errors) {
            text += " " + DescribeException(error);
        }
        Log::Error(text);
    }
}

// Sorts the error by rethrowing it, so error must not be null. Exactly one of the two fields is
// filled.
Failure Failure::Thrown(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return {{}, std::move(error)};
    } catch (...) {
        return {{std::move(error)}, nullptr};
    }
}

// Runs after m_first, so waiters are told in the order they were added.
void TaskStateBase::Waiters::TellRest() {
    for (auto& continuation : m_rest) {
        continuation();
    }
}

bool TaskStateBase::TrySetExceptions(std::vector<std::exception_ptr> errors) {
    // An empty list must be refused here, since TryClaimFailure reads a Failure without errors as
    // a cancellation.
    if (errors.empty()) {
        throw ArgumentException("A faulted task needs at least one error.");
    }
    return FailAndTell({std::move(errors), nullptr});
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr cancellation) {
    return FailAndTell({{}, std::move(cancellation)});
}

// Any answer but Running means the state's lock is still held, and the caller must go on to
// Publish or LetGoAndTell.
TaskStatus TaskStateBase::TryClaimFailure(Failure failure, Waiters& waiting) {
    if (!failure.errors.empty()) {
        return TryClaim([&] { m_errors = std::move(failure.errors); }, waiting) ? TaskStatus::Faulted
                                                                                : TaskStatus::Running;
    }
    // Spares making an exception for a task that has already ended. It is only a shortcut:
    // TryClaim tests again under the lock.
    if (IsCompleted()) {
        return TaskStatus::Running;
    }
    if (!failure.cancellation) {
        failure.cancellation = std::make_exception_ptr(TaskCanceledException("A task was canceled."));
    }
    return TryClaim([&] { m_cancellation = std::move(failure.cancellation); }, waiting) ? TaskStatus::Canceled
                                                                                        : TaskStatus::Running;
}

bool TaskStateBase::FailAndTell(Failure failure) {
    Waiters waiting;
    const TaskStatus status = TryClaimFailure(std::move(failure), waiting);
    if (status != TaskStatus::Running) {
        Publish(status);
    }
    // When the claim was lost, waiting is empty and this does nothing.
    waiting.Tell();
    return status != TaskStatus::Running;
}

// Spins on plain loads and takes nothing itself; Lock then tries again and may lose to another
// thread.
void TaskStateBase::WaitUntilUnlocked() const noexcept {
    for (int spins = 0; (m_word.load(std::memory_order_relaxed) & kLocked) != 0; ++spins) {
        SpinPause(spins);
    }
}

// Example: running, locked, with two holds the word is 16 + 4 = 20; for Faulted (3) it subtracts 4
// - 3 = 1, leaving 19, which is two holds, unlocked, faulted.
void TaskStateBase::Publish(TaskStatus status) noexcept {
    // Holds come and go meanwhile, so the status is set and the lock let go by one change of the word.
    m_word.fetch_sub(kLocked - WordOf(status), std::memory_order_release);
    AtEnd(this);
}

void TaskStateBase::AtEnd(const void* state) noexcept {
    if (const TaskEndSeam seam = g_endSeam.load(std::memory_order_acquire)) {
        seam(state);
    }
}

void TaskStateBase::NotTold(std::exception_ptr error) noexcept {
    // The frame is gone: there is nobody left to throw to.
    Log::Error("a routine's end was not told: " + DescribeException(error));
}

// A null thrown gives an empty Failure, which TryClaimFailure turns into a cancellation.
void TaskStateBase::EndFailed(StateHold<TaskStateBase> hold, std::exception_ptr thrown) noexcept {
    try {
        Waiters waiting;
        const TaskStatus status =
            hold->TryClaimFailure(thrown ? Failure::Thrown(std::move(thrown)) : Failure{}, waiting);
        LetGoAndTell(std::move(hold), status, waiting);
    } catch (...) {
        NotTold(std::current_exception());
    }
}

namespace {

// Routines destroyed on a wait whose frames are being destroyed on this thread, the latest first:
// a parameter's destructor may destroy another such frame inside.
struct AbandonedRoutine {
    // Compared as an address only; the promise is already destroyed by the time it is looked at.
    const void* promise;
    StateHold<TaskStateBase> state;
    AbandonedRoutine* below;
};
thread_local AbandonedRoutine* t_abandoned = nullptr;

}  // namespace

void CancelOnceFreed(const void* promise, StateHold<TaskStateBase> state) noexcept {
    // The record starts without the state, which stays in the parameter so that it is still at
    // hand if the allocation fails.
    auto* abandoned = new (std::nothrow) AbandonedRoutine{promise, nullptr, t_abandoned};
    if (abandoned == nullptr) {
        // No room to wait for the frame to go: cancelled now rather than never.
        TaskStateBase::EndFailed(std::move(state), nullptr);
        return;
    }
    abandoned->state = std::move(state);
    t_abandoned = abandoned;
}

// Runs for every routine frame, also those that ended normally and left no record. The top record
// may then belong to an outer frame still being destroyed, so it is taken only if its promise lay
// inside this block.
void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    FreeTaskBlock(frame, size);
    AbandonedRoutine* const top = t_abandoned;
    if (top == nullptr) {
        return;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(frame);
    const auto promise = reinterpret_cast<std::uintptr_t>(top->promise);
    // With a frame at 1000 of size 200, a promise at 1016 matches (16 < 200) and one at 1200 does
    // not. The first test keeps the unsigned subtraction from wrapping.
    if (promise < start || promise - start >= size) {
        return;
    }
    // Unlinked before the task ends, because a waiter told by EndFailed may free other frames on
    // this thread and must find its own record on top.
    t_abandoned = top->below;
    auto state = std::move(top->state);
    delete top;
    TaskStateBase::EndFailed(std::move(state), nullptr);
}

// The reference points into the state, so the caller needs a hold on it for as long as it reads.
const std::vector<std::exception_ptr>& TaskStateBase::Errors() const {
    MarkObserved();
    return m_errors;
}

std::exception_ptr TaskStateBase::Aggregate() const {
    if (Status() != TaskStatus::Faulted) {
        return nullptr;
    }
    MarkObserved();
    // Keeps two readers from both making the aggregate; later calls share the first one.
    Guard guard(*this);
    if (!m_aggregate) {
        m_aggregate = std::make_exception_ptr(AggregateException(m_errors));
    }
    return m_aggregate;
}

void TaskStateBase::RethrowForAwait() const {
    if (Status() == TaskStatus::Faulted) {
        MarkObserved();
        // front() is there: a state becomes Faulted only through a non-empty error list.
        std::rethrow_exception(m_errors.front());
    }
    if (Status() == TaskStatus::Canceled) {
        std::rethrow_exception(m_cancellation);
    }
    throw InvalidOperationException("The task has not completed.");
}

void TaskStateBase::RethrowForResult() const {
    if (Status() == TaskStatus::Faulted) {
        // Aggregate also marks the errors observed.
        std::rethrow_exception(Aggregate());
    }
    if (Status() == TaskStatus::Canceled) {
        throw AggregateException(m_cancellation);
    }
    throw InvalidOperationException("The task has not completed.");
}

bool TaskStateBase::BlockUntilEnded(std::optional<std::chrono::milliseconds> timeout) const {
    if (IsCompleted()) {
        return true;
    }
    // Told as any continuation is, so a blocked thread wakes only once the ending side has let go.
    // The signal is shared: the continuation may run after a timed wait has given up.
    struct Signal {
        std::mutex mutex;
        std::condition_variable done;
        bool set = false;
    };
    auto signal = std::make_shared<Signal>();
    // Must come before the mutex is taken below: if the task has ended meanwhile, the continuation
    // runs inside this call and locks that mutex itself.
    const_cast<TaskStateBase*>(this)->OnCompleted([signal] {
        std::lock_guard lock(signal->mutex);
        signal->set = true;
        signal->done.notify_all();
    });
    std::unique_lock lock(signal->mutex);
    const auto ended = [&] { return signal->set; };
    if (!timeout) {
        signal->done.wait(lock, ended);
        return true;
    }
    // False on a time-out; the continuation stays registered and keeps the signal alive through
    // its own share.
    return signal->done.wait_for(lock, *timeout, ended);
}

StateHold<TaskState<void>> MakeDelayState(std::chrono::milliseconds delay, const CancellationToken& token) {
    auto state = MakeTaskState<void>();
    // Tested before the delay, so a token already cancelled wins even over a delay of zero.
    if (token.IsCancellationRequested()) {
        state->TrySetCanceled();
        return state;
    }
    if (delay.count() <= 0) {
        state->TrySetResult(std::monostate{});
        return state;
    }
    // The callback's hold keeps the state alive even if the caller drops the task. Should the
    // timer and the token race, the first to claim the end wins and the other's call answers
    // false.
    const auto timerId = Timer::ScheduleAfter(delay, [state] { state->TrySetResult(std::monostate{}); });
    if (token.CanBeCanceled()) {
        // The registration lives until the delay ends either way.
        auto registration = std::make_shared<CancellationTokenRegistration>();
        *registration = token.Register([state, timerId] {
            Timer::Cancel(timerId);
            state->TrySetCanceled();
        });
        // Runs at once if the task has already ended by now.
        state->OnCompleted([registration]() mutable { registration.reset(); });
    }
    return state;
}

}  // namespace detail

namespace Tasks {

// Throws NullReferenceException, through StatePtr, when task holds none.
Task<void> SuppressCancellation(Task<void> task) {
    auto target = detail::MakeTaskState<void>();
    detail::Relay(task.StatePtr(), target, [](const detail::StateHold<detail::TaskState<void>>& ended) {
        detail::Outcome<void> outcome;
        if (ended->Status() == TaskStatus::Faulted) {
            // Copies the errors and marks them observed on the source, so only the answered task
            // can still report them as unobserved.
            outcome.failure.errors = ended->Errors();
        } else {
            // Reached by success and cancellation alike.
            outcome.value.emplace();
        }
        return outcome;
    });
    return Task<void>(target);
}

}  // namespace Tasks
}  // namespace Platform
