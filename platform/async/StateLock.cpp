#include "platform/async/StateLock.h"

#include <thread>

namespace Platform::detail {

void TaskStateLock::WaitUntilFree() noexcept {
    // Held for a few instructions: spin a little, then let the holder's thread run.
    for (int spins = 0; m_locked.load(std::memory_order_relaxed); ++spins) {
        if (spins < 64) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        } else {
            std::this_thread::yield();
        }
    }
}

}  // namespace Platform::detail
