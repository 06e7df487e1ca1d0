#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace VRDA::Tests::Support {

// A read that waits on a FIFO holds its thread for ever, and the test with it. Past the hang guard,
// far more than any honest read takes, the watchdog fails the test and gives every FIFO at its paths
// (or at the end of a link there) a writer, again and again until it goes, so that each such wait
// ends and the test goes on to tell what it found.
class FifoWatchdog {
public:
    explicit FifoWatchdog(std::vector<std::filesystem::path> paths);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

private:
    void Watch();

    std::vector<std::filesystem::path> m_paths;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

}  // namespace VRDA::Tests::Support
