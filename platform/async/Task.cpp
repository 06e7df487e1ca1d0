#include "platform/async/Task.h"

#include <thread>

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

bool TaskStateBase::TrySetExceptions(std::vector<std::exception_ptr> errors) {
    if (errors.empty()) {
        throw ArgumentException("A faulted task needs at least one error.");
    }
    return TryComplete(TaskStatus::Faulted, [&] { m_errors = std::move(errors); });
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr cancellation) {
    if (IsCompleted()) {
        return false;
    }
    if (!cancellation) {
        cancellation = std::make_exception_ptr(TaskCanceledException("A task was canceled."));
    }
    return TryComplete(TaskStatus::Canceled, [&] { m_cancellation = std::move(cancellation); });
}

void TaskStateBase::SetFromException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        TrySetCanceled(error);
    } catch (...) {
        TrySetException(error);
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

void TaskStateBase::Wait() const {
    if (IsCompleted()) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        if (IsCompleted()) {
            return;
        }
        m_blockedWaiter = true;
    }
    auto status = Status();
    while (status == TaskStatus::Running) {
        m_status.wait(status, std::memory_order_acquire);
        status = Status();
    }
}

bool TaskStateBase::WaitFor(std::chrono::milliseconds timeout) const {
    if (IsCompleted()) {
        return true;
    }
    // atomic::wait has no time-out, so wait on a one-off signal instead.
    struct Signal {
        std::mutex mutex;
        std::condition_variable done;
        bool set = false;
    };
    auto signal = std::make_shared<Signal>();
    auto notify = [signal] {
        std::lock_guard lock(signal->mutex);
        signal->set = true;
        signal->done.notify_all();
    };
    const_cast<TaskStateBase*>(this)->OnCompleted(notify);
    std::unique_lock lock(signal->mutex);
    return signal->done.wait_for(lock, timeout, [&] { return signal->set; });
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
    auto source = task.StatePtr();
    auto target = detail::MakeTaskState<void>();
    source->OnCompleted([source, target] {
        if (source->Status() == TaskStatus::Faulted) {
            target->TrySetExceptions(source->Errors());
        } else {
            target->TrySetResult(std::monostate{});
        }
    });
    return Task<void>(target);
}

}  // namespace Tasks
}  // namespace Platform
