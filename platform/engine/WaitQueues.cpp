/*
 * Holds parked tasks per phase and, on each pass, polls them in order, resuming the finished ones
 * and closing the gaps they leave.
 */
#include "platform/engine/WaitQueues.h"

namespace Platform::Engine {

void WaitQueues::Park(LoopTiming timing, ResumeHandle handle, FrameWait* wait) {
    m_queues[static_cast<std::size_t>(timing)].push_back({std::move(handle), wait});
}

void WaitQueues::Run(LoopTiming timing) {
    auto& list = m_queues[static_cast<std::size_t>(timing)];
    std::size_t kept = 0;
    // Indexes and a fresh size() on each step, since Resume() can grow the list and invalidate
    // iterators.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].wait->Poll()) {
            if (kept != i) {
                list[kept] = std::move(list[i]);
            }
            ++kept;
            continue;
        }
        // The handle leaves the list before it runs, because a Park() inside Resume() may
        // reallocate the entries.
        ResumeHandle handle = std::move(list[i].handle);
        handle.Resume();  // may park more waits at the end of this list
    }
    list.resize(kept);
}

bool WaitQueues::DropAll() {
    bool any = false;
    for (auto& list : m_queues) {
        // Emptied before the handles are destroyed at the end of the iteration, so code they run
        // does not meet a half-destroyed list.
        auto dropped = std::move(list);
        list.clear();
        any = any || !dropped.empty();
    }
    return any;
}

std::size_t WaitQueues::Count() const {
    std::size_t count = 0;
    for (const auto& list : m_queues) {
        count += list.size();
    }
    return count;
}

}  // namespace Platform::Engine
