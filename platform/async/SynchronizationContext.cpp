#include "platform/async/SynchronizationContext.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {
thread_local std::shared_ptr<SynchronizationContext> t_current;
}

namespace detail {

SynchronizationContext* CurrentSynchronizationContext() noexcept {
    return t_current.get();
}

void WorkRing::Grow() {
    std::vector<UniqueFunction<void()>> grown(m_slots.empty() ? 16 : 2 * m_slots.size());
    for (std::size_t i = 0; i < m_count; ++i) {
        grown[i] = std::move(m_slots[(m_head + i) & (m_slots.size() - 1)]);
    }
    m_slots.swap(grown);
    m_head = 0;
}

}  // namespace detail

std::shared_ptr<SynchronizationContext> SynchronizationContext::Current() {
    return t_current;
}

void SynchronizationContext::SetCurrent(std::shared_ptr<SynchronizationContext> context) {
    t_current = std::move(context);
}

ScopedSynchronizationContext::ScopedSynchronizationContext(std::shared_ptr<SynchronizationContext> context)
    : m_previous(std::exchange(t_current, std::move(context))) {}

ScopedSynchronizationContext::~ScopedSynchronizationContext() {
    t_current = std::move(m_previous);
}

std::shared_ptr<ManualSynchronizationContext> ManualSynchronizationContext::Create() {
    struct Constructible : ManualSynchronizationContext {};
    return std::make_shared<Constructible>();
}

void ManualSynchronizationContext::Post(UniqueFunction<void()> fn) {
    {
        std::lock_guard lock(m_lock);
        m_queue.push_back(std::move(fn));
    }
    // A sleeper counts itself before it looks at the queue under the lock, so either it sees this
    // item or this sees it.
    if (m_sleepers.load() > 0) {
        std::lock_guard sleep(m_sleepMutex);
        m_posted.notify_all();
    }
}

bool ManualSynchronizationContext::TakeOne(UniqueFunction<void()>& out) {
    std::lock_guard lock(m_lock);
    if (m_queue.empty()) {
        return false;
    }
    out = m_queue.take_front();
    return true;
}

namespace {

void RunGuarded(UniqueFunction<void()>& item) {
    try {
        item();
    } catch (...) {
        // A posted callback has nobody to report to; the loop must go on.
        Log::Error("unhandled exception in a posted callback: " +
                   DescribeException(std::current_exception()));
    }
}

}  // namespace

void ManualSynchronizationContext::RunItem(UniqueFunction<void()>& item) {
    if (t_current.get() != this) {
        ScopedSynchronizationContext scope(shared_from_this());
        RunGuarded(item);
        return;
    }
    // Already current, as while the frame loop drains its context: an item that made another
    // context current leaves this one current again afterwards, as the scope would.
    RunGuarded(item);
    if (t_current.get() != this) {
        t_current = shared_from_this();
    }
}

bool ManualSynchronizationContext::RunOne() {
    UniqueFunction<void()> item;
    if (!TakeOne(item)) {
        return false;
    }
    RunItem(item);
    return true;
}

std::size_t ManualSynchronizationContext::RunUntilIdle(std::size_t maxSteps) {
    std::size_t ran = 0;
    while (ran < maxSteps && RunOne()) {
        ++ran;
    }
    return ran;
}

bool ManualSynchronizationContext::RunUntil(const std::function<bool()>& pred, std::size_t maxSteps) {
    for (std::size_t step = 0; step < maxSteps; ++step) {
        if (pred()) {
            return true;
        }
        if (!RunOne()) {
            return pred();
        }
    }
    return pred();
}

bool ManualSynchronizationContext::RunUntil(const std::function<bool()>& pred,
                                            std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        UniqueFunction<void()> item;
        if (!TakeOne(item)) {
            std::unique_lock sleep(m_sleepMutex);
            m_sleepers.fetch_add(1);
            const bool posted = m_posted.wait_until(sleep, deadline, [this] { return PendingCount() > 0; });
            m_sleepers.fetch_sub(1);
            if (!posted) {
                return pred();
            }
            continue;
        }
        RunItem(item);
    }
    return true;
}

std::size_t ManualSynchronizationContext::Drain() {
    // The frame loop drains every phase of every frame, mostly with nothing queued: an empty
    // drain takes the lock once and nothing else.
    if (PendingCount() == 0) {
        return 0;
    }
    detail::WorkRing batch;
    {
        std::lock_guard lock(m_lock);
        batch.swap(m_queue);
    }
    const std::size_t count = batch.size();
    while (!batch.empty()) {
        UniqueFunction<void()> item = batch.take_front();
        RunItem(item);
    }
    return count;
}

std::size_t ManualSynchronizationContext::PendingCount() const {
    std::lock_guard lock(m_lock);
    return m_queue.size();
}

const std::shared_ptr<ManualSynchronizationContext>& MainThreadSynchronizationContext::Instance() {
    static auto* instance =
        new std::shared_ptr<ManualSynchronizationContext>(ManualSynchronizationContext::Create());
    return *instance;
}

void MainThreadSynchronizationContext::InstallOnThisThread() {
    SynchronizationContext::SetCurrent(Instance());
}

}  // namespace Platform
