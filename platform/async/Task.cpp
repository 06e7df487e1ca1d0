#include "platform/async/Task.h"

#include <condition_variable>
#include <mutex>

#include "platform/async/Timer.h"
#include "platform/core/Log.h"

namespace Platform {
namespace detail {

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

Failure Failure::Thrown(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return {{}, std::move(error)};
    } catch (...) {
        return {{std::move(error)}, nullptr};
    }
}

void TaskStateBase::Waiters::Tell() {
    if (m_first) {
        m_first();
    }
    for (auto& continuation : m_rest) {
        continuation();
    }
}

bool TaskStateBase::TrySetExceptions(std::vector<std::exception_ptr> errors) {
    if (errors.empty()) {
        throw ArgumentException("A faulted task needs at least one error.");
    }
    return FailAndTell({std::move(errors), nullptr});
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr cancellation) {
    return FailAndTell({{}, std::move(cancellation)});
}

bool TaskStateBase::TryFail(Failure failure, Waiters& waiting) {
    if (!failure.errors.empty()) {
        return TryEndWith(
            TaskStatus::Faulted, [&] { m_errors = std::move(failure.errors); }, waiting);
    }
    if (IsCompleted()) {
        return false;
    }
    if (!failure.cancellation) {
        failure.cancellation = std::make_exception_ptr(TaskCanceledException("A task was canceled."));
    }
    return TryEndWith(
        TaskStatus::Canceled, [&] { m_cancellation = std::move(failure.cancellation); }, waiting);
}

bool TaskStateBase::FailAndTell(Failure failure) {
    Waiters waiting;
    const bool ended = TryFail(std::move(failure), waiting);
    waiting.Tell();
    return ended;
}

void TaskStateBase::LetGoAndTell(std::shared_ptr<TaskStateBase> holder, Waiters& waiting) {
    holder.reset();
    waiting.Tell();
}

void TaskStateBase::EndRoutine(std::shared_ptr<TaskStateBase> holder, std::exception_ptr thrown) noexcept {
    try {
        Waiters waiting;
        if (thrown) {
            holder->TryFail(Failure::Thrown(std::move(thrown)), waiting);
        } else {
            holder->TryEndWith(
                TaskStatus::RanToCompletion, [] {}, waiting);
        }
        LetGoAndTell(std::move(holder), waiting);
    } catch (...) {
        // The frame is gone: there is nobody left to throw to.
        Log::Error("a routine's end was not told: " + DescribeException(std::current_exception()));
    }
}

const std::vector<std::exception_ptr>& TaskStateBase::Errors() const {
    MarkObserved();
    return m_errors;
}

std::exception_ptr TaskStateBase::Aggregate() const {
    if (Status() != TaskStatus::Faulted) {
        return nullptr;
    }
    MarkObserved();
    std::lock_guard lock(m_mutex);
    if (!m_aggregate) {
        m_aggregate = std::make_exception_ptr(AggregateException(m_errors));
    }
    return m_aggregate;
}

void TaskStateBase::RethrowForAwait() const {
    if (Status() == TaskStatus::Faulted) {
        MarkObserved();
        std::rethrow_exception(m_errors.front());
    }
    if (Status() == TaskStatus::Canceled) {
        std::rethrow_exception(m_cancellation);
    }
    throw InvalidOperationException("The task has not completed.");
}

void TaskStateBase::RethrowForResult() const {
    if (Status() == TaskStatus::Faulted) {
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
    return signal->done.wait_for(lock, *timeout, ended);
}

std::shared_ptr<TaskState<void>> MakeDelayState(std::chrono::milliseconds delay,
                                                const CancellationToken& token) {
    auto state = MakeTaskState<void>();
    if (token.IsCancellationRequested()) {
        state->TrySetCanceled();
        return state;
    }
    if (delay.count() <= 0) {
        state->TrySetResult(std::monostate{});
        return state;
    }
    const auto timerId = Timer::ScheduleAfter(delay, [state] { state->TrySetResult(std::monostate{}); });
    if (token.CanBeCanceled()) {
        // The registration lives until the delay ends either way.
        auto registration = std::make_shared<CancellationTokenRegistration>();
        *registration = token.Register([state, timerId] {
            Timer::Cancel(timerId);
            state->TrySetCanceled();
        });
        state->OnCompleted([registration]() mutable { registration.reset(); });
    }
    return state;
}

}  // namespace detail

namespace Tasks {

Task<void> SuppressCancellation(Task<void> task) {
    auto target = detail::MakeTaskState<void>();
    detail::Relay(task.StatePtr(), target, [](const std::shared_ptr<detail::TaskState<void>>& ended) {
        detail::Outcome<void> outcome;
        if (ended->Status() == TaskStatus::Faulted) {
            outcome.failure.errors = ended->Errors();
        } else {
            outcome.value.emplace();
        }
        return outcome;
    });
    return Task<void>(target);
}

}  // namespace Tasks
}  // namespace Platform
