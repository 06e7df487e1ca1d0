/*
 * Waits for a briefly held lock by pausing for the first 64 turns and yielding the thread after
 * that.
 */
#include "platform/async/StateLock.h"

#include <thread>

namespace Platform::detail {

void SpinPause(int spins) noexcept {
    if (spins < 64) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    } else {
        std::this_thread::yield();
    }
}

void TaskStateLock::WaitUntilFree() noexcept {
    // A relaxed read suffices, because lock() still has to win its acquiring exchange afterwards.
    for (int spins = 0; m_locked.load(std::memory_order_relaxed); ++spins) {
        SpinPause(spins);
    }
}

}  // namespace Platform::detail
