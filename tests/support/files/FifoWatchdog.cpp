/*
 * A background thread sleeps on a condition variable until the destructor sets m_finished or the
 * hang guard runs out. In the second case it records a test failure and keeps opening the FIFOs
 * for writing until the destructor ends it.
 */
#include "tests/support/files/FifoWatchdog.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "tests/support/HangGuard.h"

namespace VRDA::Tests::Support {

// The thread starts in the initializer list; m_thread is declared last, so the mutex, condition
// and flag it uses already exist.
FifoWatchdog::FifoWatchdog(std::vector<std::filesystem::path> paths)
    : m_paths(std::move(paths)), m_thread([this] { Watch(); }) {}

FifoWatchdog::~FifoWatchdog() {
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_done.notify_all();
    m_thread.join();
}

void FifoWatchdog::Watch() {
    std::unique_lock lock(m_mutex);
    if (m_done.wait_for(lock, HANG_GUARD, [this] { return m_finished; })) {
        return;
    }
    ADD_FAILURE() << "a read waited on a FIFO for " << HANG_GUARD.count() << " s";
    // A reader opens the FIFO again for each read: each open is given its writer in turn.
    while (!m_done.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_finished; })) {
        for (const std::filesystem::path& path : m_paths) {
            std::error_code error;
            if (!std::filesystem::is_fifo(path, error)) {
                continue;
            }
            // With O_NONBLOCK the open fails at once when no reader is there, so the watchdog
            // cannot hang itself. When it succeeds, the waiting reader's open returns, and the
            // close then gives it end of file.
            const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                ::close(writer);
            }
        }
    }
}

}  // namespace VRDA::Tests::Support
