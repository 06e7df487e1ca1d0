#include "platform/async/TaskScheduler.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

thread_local TaskScheduler* t_currentScheduler = nullptr;
// Set instead of t_currentScheduler inside a ContextSchedulerScope: the current scheduler is this
// context's, made when first asked for.
thread_local SynchronizationContext* t_schedulerContext = nullptr;

std::shared_ptr<TaskScheduler> SchedulerOf(SynchronizationContext& context);

using detail::SchedulerScope;

void RunWork(UniqueFunction<void()>& work) {
    try {
        work();
    } catch (...) {
        Log::Error("unhandled exception in a queued work item: " +
                   DescribeException(std::current_exception()));
    }
}

class ThreadPoolScheduler final : public TaskScheduler {
public:
    explicit ThreadPoolScheduler(unsigned threads) {
        for (unsigned i = 0; i < threads; ++i) {
            // Detached: the pool lives as long as the process.
            std::thread([this] { WorkerLoop(); }).detach();
        }
    }

protected:
    void Enqueue(UniqueFunction<void()> work) override {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(work));
            ++m_unfinished;
        }
        m_available.notify_one();
    }

public:
    bool Settle(std::chrono::milliseconds limit) {
        std::unique_lock lock(m_mutex);
        if (m_unfinished == 0) {
            return false;
        }
        m_settled.wait_for(lock, limit, [this] { return m_unfinished == 0; });
        return true;
    }

private:
    void WorkerLoop() {
        SchedulerScope scope(this);
        for (;;) {
            UniqueFunction<void()> work;
            {
                std::unique_lock lock(m_mutex);
                m_available.wait(lock, [this] { return !m_queue.empty(); });
                work = std::move(m_queue.front());
                m_queue.pop_front();
            }
            RunWork(work);
            // What the item held may post as it goes: it counts as the item's work.
            work = nullptr;
            std::lock_guard lock(m_mutex);
            if (--m_unfinished == 0) {
                m_settled.notify_all();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_available;
    std::condition_variable m_settled;
    std::deque<UniqueFunction<void()>> m_queue;
    std::size_t m_unfinished = 0;  // queued and running
};

class ContextScheduler final : public TaskScheduler {
public:
    explicit ContextScheduler(std::shared_ptr<SynchronizationContext> context)
        : m_context(std::move(context)) {}

protected:
    void Enqueue(UniqueFunction<void()> work) override {
        m_context->Post([self = shared_from_this(), work = std::move(work)]() mutable {
            SchedulerScope scope(self.get());
            RunWork(work);
        });
    }

private:
    std::shared_ptr<SynchronizationContext> m_context;
};

}  // namespace

void TaskScheduler::QueueTask(UniqueFunction<void()> work) {
    if (!work) {
        throw ArgumentNullException("work");
    }
    Enqueue(std::move(work));
}

const std::shared_ptr<TaskScheduler>& TaskScheduler::Default() {
    static auto* pool =
        new std::shared_ptr<TaskScheduler>(std::make_shared<ThreadPoolScheduler>(DefaultWorkerCount()));
    return *pool;
}

unsigned TaskScheduler::DefaultWorkerCount() {
    return std::max(2u, std::thread::hardware_concurrency());
}

bool TaskScheduler::SettleDefault(std::chrono::milliseconds limit) {
    return static_cast<ThreadPoolScheduler&>(*Default()).Settle(limit);
}

std::shared_ptr<TaskScheduler> TaskScheduler::Current() {
    if (t_currentScheduler != nullptr) {
        return t_currentScheduler->shared_from_this();
    }
    if (t_schedulerContext != nullptr) {
        return SchedulerOf(*t_schedulerContext);
    }
    return Default();
}

namespace {

// The last scheduler made for a context on this thread, not kept alive by the cache: it keeps its
// context alive, so while it lives its context's address stays its own.
thread_local SynchronizationContext* t_lastContext = nullptr;
thread_local std::weak_ptr<TaskScheduler> t_lastScheduler;

// Each task continuation asks for one: while the last one made for this context is still held
// somewhere (a chain of continuations usually holds it), hand out that one again.
std::shared_ptr<TaskScheduler> SchedulerOf(SynchronizationContext& context) {
    if (t_lastContext == &context) {
        if (auto scheduler = t_lastScheduler.lock()) {
            return scheduler;
        }
    }
    auto scheduler = std::make_shared<ContextScheduler>(context.shared_from_this());
    t_lastContext = &context;
    t_lastScheduler = scheduler;
    return scheduler;
}

}  // namespace

std::shared_ptr<TaskScheduler> TaskScheduler::FromCurrentSynchronizationContext() {
    SynchronizationContext* context = detail::CurrentSynchronizationContext();
    if (context == nullptr) {
        throw InvalidOperationException(
            "The current SynchronizationContext may not be used as a TaskScheduler.");
    }
    return SchedulerOf(*context);
}

namespace detail {

SchedulerScope::SchedulerScope(TaskScheduler* scheduler) noexcept
    : m_previous(std::exchange(t_currentScheduler, scheduler)),
      m_previousContext(std::exchange(t_schedulerContext, nullptr)) {}

SchedulerScope::~SchedulerScope() {
    t_currentScheduler = m_previous;
    t_schedulerContext = m_previousContext;
}

ContextSchedulerScope::ContextSchedulerScope(SynchronizationContext* context) noexcept
    : m_previous(std::exchange(t_currentScheduler, nullptr)),
      m_previousContext(std::exchange(t_schedulerContext, context)) {}

ContextSchedulerScope::~ContextSchedulerScope() {
    t_currentScheduler = m_previous;
    t_schedulerContext = m_previousContext;
}

}  // namespace detail

}  // namespace Platform
