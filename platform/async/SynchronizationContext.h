#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/async/StateLock.h"
#include "platform/core/UniqueFunction.h"

namespace Platform {

// Where a thread wants work handed back to it. Awaiting an unfinished task captures the
// current context of the awaiting thread and resumes there.
class SynchronizationContext : public std::enable_shared_from_this<SynchronizationContext> {
public:
    virtual ~SynchronizationContext() = default;

    // Queues fn to run later on the context's thread; never runs it inside the call. Any thread may post.
    virtual void Post(UniqueFunction<void()> fn) = 0;

    // The context of the calling thread, or null.
    static std::shared_ptr<SynchronizationContext> Current();
    static void SetCurrent(std::shared_ptr<SynchronizationContext> context);
};

namespace detail {

// The context current on the calling thread, without taking a hold on it.
SynchronizationContext* CurrentSynchronizationContext() noexcept;

// A first-in first-out queue of work items in one ring of slots: a context's queue makes no
// heap block per few items, as a deque does, once it has grown to its busiest length.
class WorkRing {
public:
    bool empty() const noexcept { return m_count == 0; }
    std::size_t size() const noexcept { return m_count; }

    void push_back(UniqueFunction<void()> item) {
        if (m_count == m_slots.size()) {
            Grow();
        }
        m_slots[(m_head + m_count) & (m_slots.size() - 1)] = std::move(item);
        ++m_count;
    }
    // Moves the oldest item out; the queue must not be empty.
    UniqueFunction<void()> take_front() noexcept {
        UniqueFunction<void()> item = std::move(m_slots[m_head]);
        m_head = (m_head + 1) & (m_slots.size() - 1);
        --m_count;
        return item;
    }
    void swap(WorkRing& other) noexcept {
        m_slots.swap(other.m_slots);
        std::swap(m_head, other.m_head);
        std::swap(m_count, other.m_count);
    }

private:
    void Grow();

    std::vector<UniqueFunction<void()>> m_slots;  // a power of two long
    std::size_t m_head = 0;
    std::size_t m_count = 0;
};

}  // namespace detail

// Makes a context current on this thread for a scope, then restores the previous one.
class ScopedSynchronizationContext {
public:
    explicit ScopedSynchronizationContext(std::shared_ptr<SynchronizationContext> context);
    ~ScopedSynchronizationContext();
    ScopedSynchronizationContext(const ScopedSynchronizationContext&) = delete;
    ScopedSynchronizationContext& operator=(const ScopedSynchronizationContext&) = delete;

private:
    std::shared_ptr<SynchronizationContext> m_previous;
};

// A context whose queue is run by whoever owns the thread: the frame loop drains it once per
// phase; tests pump it by hand. Items run with this context current.
//
// Items posted by the thread that is running the queue at that moment (a continuation that queues
// the next one, the usual case of a chain of steps) go to a queue of that thread's own, without a
// lock; items from any other thread go to the locked one. The running thread moves the locked
// queue's items behind its own before it adds or takes one whenever there are any, so items still
// run in the order they were posted.
class ManualSynchronizationContext : public SynchronizationContext {
public:
    static std::shared_ptr<ManualSynchronizationContext> Create();

    void Post(UniqueFunction<void()> fn) override;

    // Runs the oldest queued item; false when the queue is empty.
    bool RunOne();
    // Runs items, also those they post, until the queue is empty or maxSteps items ran;
    // answers how many ran.
    std::size_t RunUntilIdle(std::size_t maxSteps = 1'000'000);
    // Runs items until pred holds (tested before each item). False when the queue ran dry or
    // maxSteps items ran with pred still false.
    bool RunUntil(const std::function<bool()>& pred, std::size_t maxSteps = 1'000'000);
    // Like RunUntil, but waits for items posted from other threads, up to timeout in all.
    bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout);
    // Runs only the items queued before the call; what they post waits for the next drain.
    std::size_t Drain();

    std::size_t PendingCount() const;

protected:
    ManualSynchronizationContext() = default;

private:
    class RunScope;

    bool TakeOne(UniqueFunction<void()>& out, bool local);
    // Moves the locked queue's items behind the running thread's own.
    void MoveSharedToLocal();
    void RunItem(UniqueFunction<void()>& item);

    // The queue's own lock is held for a few instructions; a thread that waits for items to be
    // posted (RunUntil with a time-out) sleeps on the condition and is woken only when it said so.
    mutable detail::TaskStateLock m_lock;
    detail::WorkRing m_queue;
    // m_queue's length, read without the lock by the running thread to see whether it has any.
    std::atomic<std::size_t> m_queued{0};
    // The running thread's own items, touched only by the thread that holds m_localHeld.
    detail::WorkRing m_local;
    std::atomic<std::size_t> m_localCount{0};
    std::atomic<bool> m_localHeld{false};
    std::mutex m_sleepMutex;
    std::condition_variable m_posted;
    std::atomic<int> m_sleepers{0};
};

// The main thread's context, drained by the frame loop. Made once, never destroyed.
class MainThreadSynchronizationContext {
public:
    static const std::shared_ptr<ManualSynchronizationContext>& Instance();
    // Makes the main-thread context current on the calling thread.
    static void InstallOnThisThread();
};

}  // namespace Platform
