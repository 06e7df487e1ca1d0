#pragma once

#include <atomic>

namespace Platform::detail {

// One turn of waiting for a lock held for a few instructions: a pause at first, later the thread's
// time slice handed to the holder.
void SpinPause(int spins) noexcept;

// Guards a few fields for a few instructions at a time (a task state's, a context queue's ends); a
// lock that is taken twice a step costs an atomic exchange and a plain store, not two calls into
// the thread library.
class TaskStateLock {
public:
    void lock() noexcept {
        while (m_locked.exchange(true, std::memory_order_acquire)) {
            WaitUntilFree();
        }
    }
    void unlock() noexcept { m_locked.store(false, std::memory_order_release); }

private:
    void WaitUntilFree() noexcept;

    std::atomic<bool> m_locked{false};
};

}  // namespace Platform::detail
