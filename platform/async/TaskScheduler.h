#pragma once

#include <chrono>
#include <memory>

#include "platform/async/SynchronizationContext.h"
#include "platform/core/UniqueFunction.h"

namespace Platform {

// Runs queued work items. The default one is a thread pool sized to the machine.
class TaskScheduler : public std::enable_shared_from_this<TaskScheduler> {
public:
    virtual ~TaskScheduler() = default;

    // Queues work; never runs it inside the call.
    void QueueTask(UniqueFunction<void()> work);

    // The thread pool.
    static const std::shared_ptr<TaskScheduler>& Default();
    // How many workers the thread pool runs.
    static unsigned DefaultWorkerCount();
    // Waits, at most limit, until the thread pool has nothing queued or running. Answers whether
    // anything was under way when called: what it ran may have posted its ending somewhere that
    // must then be drained again (a loop shutting down).
    static bool SettleDefault(std::chrono::milliseconds limit);
    // The scheduler running the current work item, or the default one outside any.
    static std::shared_ptr<TaskScheduler> Current();
    // A scheduler that posts to the calling thread's synchronisation context.
    // Throws InvalidOperationException when the thread has none.
    static std::shared_ptr<TaskScheduler> FromCurrentSynchronizationContext();

protected:
    virtual void Enqueue(UniqueFunction<void()> work) = 0;
};

namespace detail {

// Makes scheduler the current one for a scope, as a scheduler does around each item it runs;
// for work that is handed to a scheduler's context directly, in one queued item.
class SchedulerScope {
public:
    explicit SchedulerScope(TaskScheduler* scheduler) noexcept;
    ~SchedulerScope();
    SchedulerScope(const SchedulerScope&) = delete;
    SchedulerScope& operator=(const SchedulerScope&) = delete;

private:
    TaskScheduler* m_previous;
    SynchronizationContext* m_previousContext;
};

// Makes the scheduler of context the current one for a scope without making it first: most work
// handed to a context never asks for its scheduler, and finding or making one costs more than the
// work. TaskScheduler::Current() inside answers the scheduler FromCurrentSynchronizationContext()
// would answer for context. context must outlive the scope.
class ContextSchedulerScope {
public:
    explicit ContextSchedulerScope(SynchronizationContext* context) noexcept;
    ~ContextSchedulerScope();
    ContextSchedulerScope(const ContextSchedulerScope&) = delete;
    ContextSchedulerScope& operator=(const ContextSchedulerScope&) = delete;

private:
    TaskScheduler* m_previous;
    SynchronizationContext* m_previousContext;
};

}  // namespace detail

}  // namespace Platform
