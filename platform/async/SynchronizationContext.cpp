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

namespace {
// The context whose queue this thread is running, whose own queue it holds.
thread_local ManualSynchronizationContext* t_running = nullptr;
}  // namespace

// Holds the context's own queue for the thread while it runs items, unless the thread holds it
// already (a run inside an item) or another thread does (then this run takes from the locked queue
// only, and the other thread's items wait for it).
class ManualSynchronizationContext::RunScope {
public:
    explicit RunScope(ManualSynchronizationContext& context) : m_context(context), m_previous(t_running) {
        if (t_running == &context) {
            m_local = true;
        } else if (!context.m_localHeld.exchange(true, std::memory_order_acquire)) {
            m_local = true;
            m_held = true;
            t_running = &context;
            // An item may let go of the last hold on the context; it is let go of here once the
            // scope is done with it.
            m_keep = context.weak_from_this().lock();
        }
    }
    ~RunScope() {
        if (m_held) {
            t_running = m_previous;
            m_context.m_localHeld.store(false, std::memory_order_release);
        }
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    bool Local() const { return m_local; }

private:
    ManualSynchronizationContext& m_context;
    ManualSynchronizationContext* m_previous;
    std::shared_ptr<SynchronizationContext> m_keep;
    bool m_local = false;
    bool m_held = false;
};

void ManualSynchronizationContext::Post(UniqueFunction<void()> fn) {
    if (t_running == this) {
        if (m_queued.load(std::memory_order_acquire) != 0) {
            MoveSharedToLocal();
        }
        m_local.push_back(std::move(fn));
        m_localCount.store(m_local.size(), std::memory_order_relaxed);
        return;
    }
    {
        std::lock_guard lock(m_lock);
        m_queue.push_back(std::move(fn));
        m_queued.store(m_queue.size(), std::memory_order_release);
    }
    // A sleeper counts itself before it looks at the queue under the lock, so either it sees this
    // item or this sees it.
    if (m_sleepers.load() > 0) {
        std::lock_guard sleep(m_sleepMutex);
        m_posted.notify_all();
    }
}

void ManualSynchronizationContext::MoveSharedToLocal() {
    detail::WorkRing moved;
    {
        std::lock_guard lock(m_lock);
        moved.swap(m_queue);
        m_queued.store(0, std::memory_order_relaxed);
    }
    if (m_local.empty()) {
        m_local.swap(moved);
    } else {
        while (!moved.empty()) {
            m_local.push_back(moved.take_front());
        }
    }
    m_localCount.store(m_local.size(), std::memory_order_relaxed);
}

bool ManualSynchronizationContext::TakeOne(UniqueFunction<void()>& out, bool local) {
    if (!local) {
        std::lock_guard lock(m_lock);
        if (m_queue.empty()) {
            return false;
        }
        out = m_queue.take_front();
        m_queued.store(m_queue.size(), std::memory_order_relaxed);
        return true;
    }
    if (m_queued.load(std::memory_order_acquire) != 0) {
        MoveSharedToLocal();
    }
    if (m_local.empty()) {
        return false;
    }
    out = m_local.take_front();
    m_localCount.store(m_local.size(), std::memory_order_relaxed);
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
    RunScope scope(*this);
    UniqueFunction<void()> item;
    if (!TakeOne(item, scope.Local())) {
        return false;
    }
    RunItem(item);
    return true;
}

std::size_t ManualSynchronizationContext::RunUntilIdle(std::size_t maxSteps) {
    RunScope scope(*this);
    std::size_t ran = 0;
    UniqueFunction<void()> item;
    while (ran < maxSteps && TakeOne(item, scope.Local())) {
        RunItem(item);
        item = nullptr;
        ++ran;
    }
    return ran;
}

bool ManualSynchronizationContext::RunUntil(const std::function<bool()>& pred, std::size_t maxSteps) {
    RunScope scope(*this);
    for (std::size_t step = 0; step < maxSteps; ++step) {
        if (pred()) {
            return true;
        }
        UniqueFunction<void()> item;
        if (!TakeOne(item, scope.Local())) {
            return pred();
        }
        RunItem(item);
    }
    return pred();
}

bool ManualSynchronizationContext::RunUntil(const std::function<bool()>& pred,
                                            std::chrono::milliseconds timeout) {
    RunScope scope(*this);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        UniqueFunction<void()> item;
        if (!TakeOne(item, scope.Local())) {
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
    RunScope scope(*this);
    detail::WorkRing batch;
    if (scope.Local()) {
        // Everything queued so far, in order, is the batch; what its items post goes behind it.
        if (m_queued.load(std::memory_order_acquire) != 0) {
            MoveSharedToLocal();
        }
        batch.swap(m_local);
        m_localCount.store(0, std::memory_order_relaxed);
    } else {
        std::lock_guard lock(m_lock);
        batch.swap(m_queue);
        m_queued.store(0, std::memory_order_relaxed);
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
    return m_queue.size() + m_localCount.load(std::memory_order_relaxed);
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
