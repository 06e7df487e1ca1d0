#pragma once

#include <atomic>
#include <chrono>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/ResumeHandle.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/async/TaskMemory.h"
#include "platform/async/TaskScheduler.h"
#include "platform/core/Exceptions.h"
#include "platform/core/UniqueFunction.h"

namespace Platform {

enum class TaskStatus { Running, RanToCompletion, Canceled, Faulted };

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

namespace detail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<Task<T>> : std::true_type {};

// Where an awaiter resumes: the awaiting thread's context, or else its current scheduler.
class ResumeTarget {
public:
    static ResumeTarget Capture() {
        ResumeTarget target;
        target.m_context = SynchronizationContext::Current();
        if (!target.m_context) {
            target.m_scheduler = TaskScheduler::Current();
        }
        return target;
    }
    void Post(UniqueFunction<void()> fn) const {
        if (m_context) {
            m_context->Post(std::move(fn));
        } else {
            m_scheduler->QueueTask(std::move(fn));
        }
    }

private:
    std::shared_ptr<SynchronizationContext> m_context;
    std::shared_ptr<TaskScheduler> m_scheduler;
};

// How a task fails: faulted with errors, or else cancelled with cancellation (null: one made for it).
struct Failure {
    std::vector<std::exception_ptr> errors;
    std::exception_ptr cancellation;

    // What an async routine makes of what it threw: a cancellation cancels, anything else faults.
    static Failure Thrown(std::exception_ptr error);
};

// How a task is to end: with value, or else as failure says.
template <class T>
struct Outcome {
    std::optional<Stored<T>> value;
    Failure failure;
};

// Tests only: called by whatever ends a task right after the end is published and the ending
// side's hold let go, before anything waiting is told. It gets the state's address alone, as whoever
// saw the end may have destroyed the state already.
using TaskEndSeam = void (*)(const void* state);
void SetTaskEndSeam(TaskEndSeam seam) noexcept;

// A counted hold on a task's state. The count lives in the state's own word, beside its status and
// lock, so that the side ending a task lets go of its hold in the very step that publishes the end:
// whoever sees the end and lets go last destroys the state, with everything its value holds.
template <class State>
class StateHold {
public:
    StateHold() noexcept = default;
    StateHold(std::nullptr_t) noexcept {}
    StateHold(const StateHold& other) noexcept : m_state(other.m_state) { AddHold(); }
    StateHold(StateHold&& other) noexcept : m_state(other.Release()) {}
    template <class Other, class = std::enable_if_t<std::is_convertible_v<Other*, State*>>>
    StateHold(const StateHold<Other>& other) noexcept : m_state(other.get()) {
        AddHold();
    }
    template <class Other, class = std::enable_if_t<std::is_convertible_v<Other*, State*>>>
    StateHold(StateHold<Other>&& other) noexcept : m_state(other.Release()) {}
    StateHold& operator=(StateHold other) noexcept {
        std::swap(m_state, other.m_state);
        return *this;
    }
    ~StateHold() {
        if (m_state) {
            m_state->LetGo();
        }
    }

    // Takes over a hold already counted for state.
    static StateHold Adopt(State* state) noexcept {
        StateHold hold;
        hold.m_state = state;
        return hold;
    }
    // Hands the hold over uncounted, to whoever lets go of it in its place.
    State* Release() noexcept { return std::exchange(m_state, nullptr); }
    void reset() noexcept {
        if (State* const state = Release()) {
            state->LetGo();
        }
    }

    State* get() const noexcept { return m_state; }
    State& operator*() const noexcept { return *m_state; }
    State* operator->() const noexcept { return m_state; }
    explicit operator bool() const noexcept { return m_state != nullptr; }
    long use_count() const noexcept { return m_state ? m_state->Holds() : 0; }

    friend bool operator==(const StateHold& a, const StateHold& b) noexcept { return a.m_state == b.m_state; }
    friend bool operator==(const StateHold& hold, std::nullptr_t) noexcept { return !hold; }

private:
    void AddHold() const noexcept {
        if (m_state) {
            m_state->AddHold();
        }
    }

    State* m_state = nullptr;
};

// The outcome of a task, set exactly once, plus what waits for it. Continuations run on the
// completing thread and must only hand work on (post, complete another state): user code is
// never resumed inline by a completion.
class TaskStateBase {
public:
    // What waited for a task when it ended. Whatever ends a task from work tells them only once it
    // has let go of the work and of the task: a waiter that is told finds nothing of the work alive,
    // and may hold the last of the task and its value.
    class Waiters {
    public:
        void Tell() {
            if (m_first) {
                m_first();
            }
            if (!m_rest.empty()) {
                TellRest();
            }
        }

    private:
        void TellRest();
        friend class TaskStateBase;
        UniqueFunction<void()> m_first;
        std::vector<UniqueFunction<void()>> m_rest;
    };

    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const noexcept {
        return static_cast<TaskStatus>(m_word.load(std::memory_order_acquire) & kStatusBits);
    }
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Running; }
    // Of a task known to have ended: whether it ran to completion, one test of one bit.
    bool EndedWithValue() const noexcept { return (m_word.load(std::memory_order_acquire) & kFailed) == 0; }

    // What StateHold counts: the last to let go destroys the state.
    void AddHold() noexcept { m_word.fetch_add(kOneHold, std::memory_order_relaxed); }
    void LetGo() noexcept {
        if (m_word.fetch_sub(kOneHold, std::memory_order_acq_rel) < 2 * kOneHold) {
            m_destroy(this);
        }
    }
    long Holds() const noexcept {
        return static_cast<long>(m_word.load(std::memory_order_relaxed) / kOneHold);
    }

    // Adds fn unless the task has completed; fn is moved from only on success.
    template <class F>
    bool TryAddContinuation(F& fn) {
        Guard guard(*this);
        if (IsCompleted()) {
            return false;
        }
        // Most tasks get one continuation at most: that one needs no list, and is made in place.
        if (!m_firstContinuation) {
            using Function = UniqueFunction<void()>;
            m_firstContinuation.~Function();
            try {
                ::new (static_cast<void*>(&m_firstContinuation)) Function(std::move(fn));
            } catch (...) {
                ::new (static_cast<void*>(&m_firstContinuation)) Function();
                throw;
            }
        } else {
            m_continuations.emplace_back(std::move(fn));
        }
        return true;
    }
    // Runs fn once the task has completed: inside the call when it already has.
    template <class F>
    void OnCompleted(F fn) {
        if (!TryAddContinuation(fn)) {
            fn();
        }
    }

    bool TrySetException(std::exception_ptr error) { return TrySetExceptions({std::move(error)}); }
    bool TrySetExceptions(std::vector<std::exception_ptr> errors);
    bool TrySetCanceled(std::exception_ptr cancellation = nullptr);
    // Cancels unless the task has ended, making the cancellation only when it is needed.
    bool TrySetCanceledIfRunning() { return !IsCompleted() && TrySetCanceled(); }
    // Faults, or cancels when the error is a cancellation, as an async routine does.
    void SetFromException(std::exception_ptr error) { FailAndTell(Failure::Thrown(std::move(error))); }

    // The errors of a faulted task (also marks them observed).
    const std::vector<std::exception_ptr>& Errors() const;
    // One aggregate holding the errors, made once; null unless faulted.
    std::exception_ptr Aggregate() const;
    // What awaiting raises: the first error, or the cancellation.
    [[noreturn]] void RethrowForAwait() const;
    // What blocking reads raise: the aggregate, or an aggregate of the cancellation.
    [[noreturn]] void RethrowForResult() const;
    void MarkObserved() const noexcept { m_observed.store(true, std::memory_order_relaxed); }

    // Block until told of the end, as a continuation is told.
    void Wait() const { (void)BlockUntilEnded(std::nullopt); }
    bool WaitFor(std::chrono::milliseconds timeout) const { return BlockUntilEnded(timeout); }

    // Ends a routine's task once its frame is gone, from what it threw, or cancelled when the frame
    // was destroyed on a wait (thrown null). A routine that returned ends with EndReturned.
    static void EndFailed(StateHold<TaskStateBase> hold, std::exception_ptr thrown) noexcept;
    // Publishes status, claimed by the side that holds hold (Running: it claimed none), letting go of
    // hold in the same step, then tells waiting.
    static void LetGoAndTell(StateHold<TaskStateBase>&& hold, TaskStatus status, Waiters& waiting) noexcept {
        TaskStateBase* const state = hold.Release();
        if (status != TaskStatus::Running) {
            state->PublishLettingGo(status);
        } else {
            state->LetGo();
        }
        waiting.Tell();
    }
    // A routine that returned: its task ends with the value it staged.
    static void EndReturned(StateHold<TaskStateBase>&& hold) noexcept {
        try {
            Waiters waiting;
            const TaskStatus status =
                hold->TryClaim([] {}, waiting) ? TaskStatus::RanToCompletion : TaskStatus::Running;
            LetGoAndTell(std::move(hold), status, waiting);
        } catch (...) {
            NotTold(std::current_exception());
        }
    }

protected:
    // A running state with one hold, for whoever made it; destroy destroys it as it was made.
    explicit TaskStateBase(void (*destroy)(TaskStateBase*) noexcept) noexcept : m_destroy(destroy) {}
    ~TaskStateBase();

    // Claims the end: runs setValue and hands over what waits, the lock kept for Publish or
    // LetGoAndTell. False, the lock let go, when already ended.
    template <class SetValue>
    bool TryClaim(SetValue&& setValue, Waiters& waiting) {
        Lock();
        if (IsCompleted()) {
            Unlock();
            return false;
        }
        try {
            setValue();
        } catch (...) {
            Unlock();
            throw;
        }
        waiting.m_first = std::move(m_firstContinuation);
        if (!m_continuations.empty()) {
            waiting.m_rest.swap(m_continuations);
        }
        return true;
    }
    // As TryClaim, failing: the status claimed, or Running when already ended.
    TaskStatus TryClaimFailure(Failure failure, Waiters& waiting);
    // Ends with status, claimed by TryClaim, for a side that keeps its hold.
    void Publish(TaskStatus status) noexcept;
    // Claims, publishes and tells what waits at once, for a side that keeps its hold.
    template <class SetValue>
    bool TryComplete(TaskStatus status, SetValue&& setValue) {
        Waiters waiting;
        const bool ended = TryClaim(setValue, waiting);
        if (ended) {
            Publish(status);
        }
        waiting.Tell();
        return ended;
    }

private:
    // The status in the low bits, then the lock, then the count of holds.
    static constexpr std::uint64_t kStatusBits = 3;
    static constexpr std::uint64_t kFailed = 2;
    static constexpr std::uint64_t kLocked = 4;
    static constexpr std::uint64_t kOneHold = 8;
    static_assert(static_cast<std::uint64_t>(TaskStatus::Running) == 0 &&
                  static_cast<std::uint64_t>(TaskStatus::RanToCompletion) == 1 &&
                  (static_cast<std::uint64_t>(TaskStatus::Canceled) & kFailed) != 0 &&
                  (static_cast<std::uint64_t>(TaskStatus::Faulted) & kFailed) != 0 &&
                  static_cast<std::uint64_t>(TaskStatus::Faulted) <= kStatusBits);
    static constexpr std::uint64_t WordOf(TaskStatus status) noexcept {
        return static_cast<std::uint64_t>(status);
    }

    void Lock() const noexcept {
        while ((m_word.fetch_or(kLocked, std::memory_order_acquire) & kLocked) != 0) {
            WaitUntilUnlocked();
        }
    }
    void Unlock() const noexcept { m_word.fetch_and(~kLocked, std::memory_order_release); }
    void WaitUntilUnlocked() const noexcept;
    struct Guard {
        explicit Guard(const TaskStateBase& state) : locked(state) { locked.Lock(); }
        Guard(const Guard&) = delete;
        ~Guard() { locked.Unlock(); }
        const TaskStateBase& locked;
    };

    // One step sets the status, lets go of the lock and lets go of the ending side's hold: a waiter
    // that sees the end and lets go finds the state gone with it, or this side, last, destroys it.
    void PublishLettingGo(TaskStatus status) noexcept {
        const std::uint64_t before =
            m_word.fetch_sub(kLocked - WordOf(status) + kOneHold, std::memory_order_acq_rel);
        if (before < 2 * kOneHold) {
            m_destroy(this);
        }
        AtEnd(this);
    }
    static void AtEnd(const void* state) noexcept;
    static void NotTold(std::exception_ptr error) noexcept;
    bool FailAndTell(Failure failure);
    bool BlockUntilEnded(std::optional<std::chrono::milliseconds> timeout) const;

    mutable std::atomic<std::uint64_t> m_word{kOneHold};
    void (*const m_destroy)(TaskStateBase*) noexcept;
    std::vector<std::exception_ptr> m_errors;
    std::exception_ptr m_cancellation;
    mutable std::exception_ptr m_aggregate;
    mutable std::atomic<bool> m_observed{false};
    UniqueFunction<void()> m_firstContinuation;
    std::vector<UniqueFunction<void()>> m_continuations;
};

template <class T>
class TaskState;
template <class T>
StateHold<TaskState<T>> MakeTaskState();

template <class T>
class TaskState final : public TaskStateBase {
public:
    bool TrySetResult(Stored<T> value) {
        return TryComplete(TaskStatus::RanToCompletion, [&] { m_value.emplace(std::move(value)); });
    }
    // Builds the result in place from what a coroutine returns (no temporary to move from).
    template <class U>
    bool TrySetResultFrom(U&& value) {
        return TryComplete(TaskStatus::RanToCompletion, [&] { m_value.emplace(std::forward<U>(value)); });
    }
    // Builds a routine's value in place from what it returns, for EndReturned to end the task with
    // once the frame is gone. Only the routine's own promise stages, before the task has ended.
    template <class U>
    void Stage(U&& value) {
        m_value.emplace(std::forward<U>(value));
    }
    // Claims the end with outcome, as TryClaim does: the status claimed, or Running.
    TaskStatus TryClaim(Outcome<T>&& outcome, Waiters& waiting) {
        if (outcome.value) {
            return TaskStateBase::TryClaim([&] { m_value.emplace(std::move(*outcome.value)); }, waiting)
                       ? TaskStatus::RanToCompletion
                       : TaskStatus::Running;
        }
        return TryClaimFailure(std::move(outcome.failure), waiting);
    }
    // Valid once the task ran to completion.
    const Stored<T>& Value() const { return *m_value; }

private:
    static_assert(alignof(Stored<T>) <= alignof(std::max_align_t),
                  "task blocks are aligned for ordinary types only");
    friend StateHold<TaskState> MakeTaskState<T>();
    TaskState() noexcept : TaskStateBase(&Destroy) {}
    ~TaskState() = default;
    static void Destroy(TaskStateBase* state) noexcept {
        auto* const self = static_cast<TaskState*>(state);
        self->~TaskState();
        FreeTaskBlock(self, sizeof(TaskState));
    }

    std::optional<Stored<T>> m_value;
};

// A new running task's state, held once by the caller, in a task block.
template <class T>
StateHold<TaskState<T>> MakeTaskState() {
    return StateHold<TaskState<T>>::Adopt(::new (AllocateTaskBlock(sizeof(TaskState<T>))) TaskState<T>());
}

// How an ended task ended, for another task to end the same way.
template <class T>
Outcome<T> OutcomeOf(const TaskState<T>& ended) {
    switch (ended.Status()) {
        case TaskStatus::RanToCompletion:
            return {ended.Value(), {}};
        case TaskStatus::Faulted:
            return {std::nullopt, {ended.Errors(), nullptr}};
        default:
            return {};
    }
}

// Ends hold's task with outcome. The ending side's hold goes as the end is published, before
// anything waiting is told.
template <class T>
void Finish(StateHold<TaskState<T>> hold, Outcome<T>&& outcome) {
    TaskStateBase::Waiters waiting;
    const TaskStatus status = hold->TryClaim(std::move(outcome), waiting);
    TaskStateBase::LetGoAndTell(std::move(hold), status, waiting);
}

// Runs work once and destroys it, whatever it did, before answering how its task is to end.
template <class R, class Work>
Outcome<R> RunOnce(std::optional<Work>& work) {
    Outcome<R> outcome;
    try {
        if constexpr (std::is_void_v<R>) {
            (*work)();
            outcome.value.emplace();
        } else {
            outcome.value.emplace((*work)());
        }
    } catch (...) {
        outcome.failure = Failure::Thrown(std::current_exception());
    }
    work.reset();
    return outcome;
}

// Ends to with what convert makes of from once from has ended; from is let go of before to's
// waiters are told.
template <class From, class To, class Convert>
void Relay(StateHold<TaskState<From>> from, StateHold<TaskState<To>> to, Convert convert) {
    struct Step {
        StateHold<TaskState<From>> from;
        StateHold<TaskState<To>> to;
        Convert convert;
        void operator()() {
            Outcome<To> outcome = convert(from);
            from.reset();
            Finish(std::move(to), std::move(outcome));
        }
    };
    Step step{std::move(from), std::move(to), std::move(convert)};
    TaskState<From>& awaited = *step.from;
    if (!awaited.TryAddContinuation(step)) {
        step();
    }
}

// Ends target as the task answered by a piece of work ends, or at once when the work answered none.
template <class V>
void FollowAnswer(StateHold<TaskState<V>> target, Outcome<Task<V>> answered) {
    if (answered.value && !answered.value->IsValid()) {
        answered = {std::nullopt,
                    {{std::make_exception_ptr(InvalidOperationException("The function answered no task."))},
                     nullptr}};
    }
    if (!answered.value) {
        Finish(std::move(target), Outcome<V>{std::nullopt, std::move(answered.failure)});
        return;
    }
    auto inner = answered.value->StatePtr();
    answered.value.reset();
    Relay(std::move(inner), std::move(target), [](const auto& ended) { return OutcomeOf(*ended); });
}

// Awaiting a finished task touches only the awaited Task's state; the awaiter takes its own
// hold on the state only when it suspends, as the Task may be gone by the time it resumes.
template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(const StateHold<TaskState<T>>& state) : m_source(&state), m_state(state.get()) {}

    bool await_ready() const noexcept { return m_state->IsCompleted(); }

    bool await_suspend(std::coroutine_handle<> handle) {
        m_hold = *m_source;
        struct Continuation {
            ResumeTarget target;
            ResumeHandle resume;
            void operator()() { target.Post(std::move(resume)); }
        };
        Continuation continuation{ResumeTarget::Capture(), ResumeHandle(handle)};
        if (m_state->TryAddContinuation(continuation)) {
            return true;
        }
        // Finished in the meantime: carry on inline, as if it had been ready.
        continuation.resume.Release();
        return false;
    }

    decltype(auto) await_resume() const {
        if (!m_state->EndedWithValue()) {
            m_state->RethrowForAwait();
        }
        if constexpr (!std::is_void_v<T>) {
            return T(m_state->Value());
        }
    }

private:
    const StateHold<TaskState<T>>* m_source;
    TaskState<T>* m_state;
    StateHold<TaskState<T>> m_hold;
};

// A routine's frame destroyed on a wait hands its task over here, and the frame's freeing ends it
// cancelled: whoever is told of the end finds nothing the routine held still alive, its parameters
// included.
void CancelOnceFreed(const void* promise, StateHold<TaskStateBase> state) noexcept;
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

// A routine's task ends only once its frame is destroyed, parameters and all: whoever is told of
// the end finds nothing the routine held still alive.
struct RoutineEnd {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const noexcept {
        auto [state, thrown] = frame.promise().TakeEnding();
        frame.destroy();
        if (thrown) {
            TaskStateBase::EndFailed(std::move(state), std::move(thrown));
        } else {
            TaskStateBase::EndReturned(std::move(state));
        }
    }
    void await_resume() const noexcept {}
};

template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : m_state(MakeTaskState<T>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() {
        // The frame is being destroyed while suspended on a wait that will never end. Parameters are
        // destroyed after the promise: the task is cancelled once the frame has been freed.
        if (m_state) {
            CancelOnceFreed(this, std::move(m_state));
        }
    }
    static void* operator new(std::size_t size) { return AllocateTaskBlock(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeRoutineFrame(frame, size); }

    Task<T> get_return_object() noexcept { return Task<T>(m_state); }
    // Hot: the body runs inside the call up to its first wait on something unfinished.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    // The frame frees itself at the end, so a task nobody awaits still runs to its end.
    RoutineEnd final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { m_thrown = std::current_exception(); }

    // The task and what the routine threw, taken at its end.
    std::pair<StateHold<TaskStateBase>, std::exception_ptr> TakeEnding() noexcept {
        return {std::move(m_state), std::move(m_thrown)};
    }

protected:
    StateHold<TaskState<T>> m_state;

private:
    std::exception_ptr m_thrown;
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    template <class U>
    void return_value(U&& value) {
        this->m_state->Stage(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    void return_void() { m_state->Stage(std::monostate{}); }
};

// Posts the rest of the routine to the current context, or else the current scheduler.
struct YieldAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        ResumeTarget::Capture().Post(ResumeHandle(handle));
    }
    void await_resume() const noexcept {}
};

template <class F, class Arg>
using ContinuationResult = std::invoke_result_t<F&, Arg>;

StateHold<TaskState<void>> MakeDelayState(std::chrono::milliseconds delay, const CancellationToken& token);

}  // namespace detail

// A hot task: it starts running when created and ends exactly once, with a value, an error
// or a cancellation. Any number of awaiters may await it, also after it ended. Awaiting an
// unfinished task resumes on the awaiting thread's synchronisation context (or else its
// current scheduler); awaiting a finished one continues inline.
// A default-constructed Task holds no task at all (IsValid() is false).
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(detail::StateHold<detail::TaskState<T>> state) : m_state(std::move(state)) {}

    bool IsValid() const noexcept { return m_state != nullptr; }
    explicit operator bool() const noexcept { return IsValid(); }

    TaskStatus Status() const { return State().Status(); }
    bool IsCompleted() const { return State().IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The aggregate of the errors of a faulted task, null otherwise.
    std::exception_ptr Exception() const { return State().Aggregate(); }

    // Blocks until the task ends. Never call it on a thread that must run the task's continuations.
    void Wait() const {
        State().Wait();
        if (!IsCompletedSuccessfully()) {
            State().RethrowForResult();
        }
    }
    bool WaitFor(std::chrono::milliseconds timeout) const { return State().WaitFor(timeout); }

    // The value, blocking until there is one; throws an AggregateException when it failed.
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    const U& Result() const {
        Wait();
        return m_state->Value();
    }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(StatePtr()); }

    // Runs fn(thisTask) once this task has ended, always queued to scheduler (never inside the
    // call, also when the task has already ended). The answer ends with fn's value or error.
    template <class F>
    auto ContinueWith(F fn, std::shared_ptr<TaskScheduler> scheduler) const
        -> Task<detail::ContinuationResult<F, Task<T>>>;
    template <class F>
    auto ContinueWith(F fn) const {
        return ContinueWith(std::move(fn), TaskScheduler::Current());
    }

    bool SameAs(const Task& other) const noexcept { return m_state == other.m_state; }

    const detail::StateHold<detail::TaskState<T>>& StatePtr() const {
        State();
        return m_state;
    }

private:
    detail::TaskState<T>& State() const {
        if (!m_state) {
            throw NullReferenceException("no task");
        }
        return *m_state;
    }

    detail::StateHold<detail::TaskState<T>> m_state;
};

// The producer side of a task that is completed by hand, exactly once.
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : m_state(detail::MakeTaskState<T>()) {}

    Platform::Task<T> Task() const { return Platform::Task<T>(m_state); }

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) {
        return m_state->TrySetResult(std::move(value));
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() {
        return m_state->TrySetResult(std::monostate{});
    }
    bool TrySetException(std::exception_ptr error) { return m_state->TrySetException(std::move(error)); }
    bool TrySetException(std::vector<std::exception_ptr> errors) {
        return m_state->TrySetExceptions(std::move(errors));
    }
    bool TrySetCanceled() { return m_state->TrySetCanceled(); }

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    void SetResult(U value) {
        Check(TrySetResult(std::move(value)));
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    void SetResult() {
        Check(TrySetResult());
    }
    void SetException(std::exception_ptr error) { Check(TrySetException(std::move(error))); }
    void SetCanceled() { Check(TrySetCanceled()); }

private:
    static void Check(bool done) {
        if (!done) {
            throw InvalidOperationException(
                "An attempt was made to transition a task to a final state when it had already completed.");
        }
    }

    detail::StateHold<detail::TaskState<T>> m_state;
};

// Ready-made tasks and the task helpers of the system.
namespace Tasks {

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    TaskCompletionSource<std::decay_t<T>> source;
    source.SetResult(std::forward<T>(value));
    return source.Task();
}
inline Task<void> CompletedTask() {
    TaskCompletionSource<void> source;
    source.SetResult();
    return source.Task();
}
template <class T = void>
Task<T> FromException(std::exception_ptr error) {
    TaskCompletionSource<T> source;
    source.SetException(std::move(error));
    return source.Task();
}
template <class T = void>
Task<T> FromCanceled() {
    TaskCompletionSource<T> source;
    source.SetCanceled();
    return source.Task();
}

// co_await Tasks::Yield(): the rest of the routine is posted to the current context (or scheduler).
inline detail::YieldAwaiter Yield() {
    return {};
}

// Completes after delay, on the timer thread; cancelled (not faulted) when token is cancelled first.
inline Task<void> Delay(std::chrono::milliseconds delay, const CancellationToken& token = {}) {
    return Task<void>(detail::MakeDelayState(delay, token));
}

// Runs fn on the thread pool. When fn answers a task, the answer follows that task. fn is destroyed,
// and all it holds with it, before the answer ends.
template <class F>
auto Run(F fn) {
    using R = std::invoke_result_t<F&>;
    if constexpr (detail::IsTask<R>::value) {
        using V = typename R::ValueType;
        auto state = detail::MakeTaskState<V>();
        TaskScheduler::Default()->QueueTask([state, work = std::optional<F>(std::move(fn))]() mutable {
            detail::FollowAnswer(std::move(state), detail::RunOnce<R>(work));
        });
        return Task<V>(state);
    } else {
        auto state = detail::MakeTaskState<R>();
        TaskScheduler::Default()->QueueTask([state, work = std::optional<F>(std::move(fn))]() mutable {
            detail::Finish(std::move(state), detail::RunOnce<R>(work));
        });
        return Task<R>(state);
    }
}

namespace detail_all {

// What every joined task's continuation shares: one block, so that joining n tasks makes n small
// continuations and not n copies of the list of n states.
template <class T, class Values>
struct Join {
    Join(std::vector<Platform::detail::StateHold<Platform::detail::TaskStateBase>> joined,
         Platform::detail::StateHold<Platform::detail::TaskState<T>> ending, Values reading)
        : remaining(joined.size()), states(std::move(joined)), target(std::move(ending)), values(reading) {}

    // Ends target once the last state has ended: faulted with every error in input order when any
    // faulted, else cancelled when any was cancelled, else with what values reads from the states.
    // The join lets go of the states before target's waiters are told.
    void OneEnded() {
        if (remaining.fetch_sub(1, std::memory_order_acq_rel) != 1) {
            return;
        }
        auto ended = std::move(states);
        Platform::detail::Outcome<T> outcome;
        bool canceled = false;
        for (const auto& each : ended) {
            if (each->Status() == TaskStatus::Faulted) {
                const auto& inner = each->Errors();
                outcome.failure.errors.insert(outcome.failure.errors.end(), inner.begin(), inner.end());
            } else if (each->Status() == TaskStatus::Canceled) {
                canceled = true;
            }
        }
        if (outcome.failure.errors.empty() && !canceled) {
            outcome.value.emplace(values(ended));
        }
        ended.clear();
        Platform::detail::Finish(std::move(target), std::move(outcome));
    }

    std::atomic<std::size_t> remaining;
    std::vector<Platform::detail::StateHold<Platform::detail::TaskStateBase>> states;
    Platform::detail::StateHold<Platform::detail::TaskState<T>> target;
    Values values;
};

// Ends target once every state has ended, as Join::OneEnded describes.
template <class T, class Values>
void CompleteWhenAll(std::vector<Platform::detail::StateHold<Platform::detail::TaskStateBase>> states,
                     Platform::detail::StateHold<Platform::detail::TaskState<T>> target, Values values) {
    if (states.empty()) {
        target->TrySetResult(values(states));
        return;
    }
    const std::size_t count = states.size();
    auto join = std::make_shared<Join<T, Values>>(std::move(states), std::move(target), values);
    // A state may end inside OnCompleted, and the last to end takes the join's list: walk by index
    // over the list as it was.
    for (std::size_t i = 0; i < count; ++i) {
        join->states[i]->OnCompleted([join] { join->OneEnded(); });
    }
}

// The value of a join of tasks without values.
inline std::monostate NoValues(
    const std::vector<Platform::detail::StateHold<Platform::detail::TaskStateBase>>&) {
    return {};
}

}  // namespace detail_all

// Ends when every task has ended; awaiting it raises the first error in input order.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<detail::StateHold<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) {
        states.push_back(task.StatePtr());
    }
    auto target = detail::MakeTaskState<std::vector<T>>();
    detail_all::CompleteWhenAll(
        std::move(states), target, [](const std::vector<detail::StateHold<detail::TaskStateBase>>& ended) {
            std::vector<T> values;
            values.reserve(ended.size());
            for (const auto& each : ended) {
                values.push_back(static_cast<const detail::TaskState<T>&>(*each).Value());
            }
            return values;
        });
    return Task<std::vector<T>>(target);
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::vector<detail::StateHold<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) {
        states.push_back(task.StatePtr());
    }
    auto target = detail::MakeTaskState<void>();
    detail_all::CompleteWhenAll(std::move(states), target, detail_all::NoValues);
    return Task<void>(target);
}

// Tasks of different value types: ends when all have ended; read each one's value afterwards.
template <class... Ts>
Task<void> WhenAll(const Task<Ts>&... tasks) {
    std::vector<detail::StateHold<detail::TaskStateBase>> states{tasks.StatePtr()...};
    auto target = detail::MakeTaskState<void>();
    detail_all::CompleteWhenAll(std::move(states), target, detail_all::NoValues);
    return Task<void>(target);
}

// Ends with the first of tasks to end (that task itself, whatever its outcome).
template <class T>
Task<Task<T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) {
        throw ArgumentException("The tasks argument contains no tasks.");
    }
    auto target = detail::MakeTaskState<Task<T>>();
    for (const auto& task : tasks) {
        detail::Relay(task.StatePtr(), target, [](const auto& ended) {
            return detail::Outcome<Task<T>>{Task<T>(ended), {}};
        });
    }
    return Task<Task<T>>(target);
}

// A task that ends normally where task was cancelled; errors still fault it.
Task<void> SuppressCancellation(Task<void> task);

}  // namespace Tasks

template <class T>
template <class F>
auto Task<T>::ContinueWith(F fn, std::shared_ptr<TaskScheduler> scheduler) const
    -> Task<detail::ContinuationResult<F, Task<T>>> {
    using R = detail::ContinuationResult<F, Task<T>>;
    if (!scheduler) {
        throw ArgumentNullException("scheduler");
    }
    auto source = StatePtr();
    auto target = detail::MakeTaskState<R>();
    source->OnCompleted([source, target, scheduler, fn = std::move(fn)]() mutable {
        // The antecedent goes with fn, before target ends.
        std::optional work([fn = std::move(fn), antecedent = std::move(source)]() mutable {
            return fn(Task<T>(antecedent));
        });
        scheduler->QueueTask([target = std::move(target), work = std::move(work)]() mutable {
            detail::Finish(std::move(target), detail::RunOnce<R>(work));
        });
    });
    return Task<R>(target);
}

}  // namespace Platform
