/*
 * Sums the ticks of finished runs in one total and adds the distance from the latest start while a
 * run is under way, so a stop followed by a start continues the count.
 */
#include "platform/core/Stopwatch.h"

#include "platform/core/Clock.h"

namespace Platform {

Stopwatch Stopwatch::StartNew() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

// A call while already running keeps the first start point, so the time since then still counts.
void Stopwatch::Start() {
    if (!m_running) {
        m_startedAt = Clock::Instance().MonotonicTicks();
        m_running = true;
    }
}

void Stopwatch::Stop() {
    if (m_running) {
        m_elapsed += Clock::Instance().MonotonicTicks() - m_startedAt;
        m_running = false;
        // A source swapped under a running stopwatch (tests) could make the sum negative.
        if (m_elapsed < 0) {
            m_elapsed = 0;
        }
    }
}

void Stopwatch::Reset() {
    m_elapsed = 0;
    m_running = false;
}

// Unlike Start, this takes a new start point even while running.
void Stopwatch::Restart() {
    m_elapsed = 0;
    m_startedAt = Clock::Instance().MonotonicTicks();
    m_running = true;
}

std::int64_t Stopwatch::ElapsedTicks() const {
    std::int64_t elapsed = m_elapsed;
    if (m_running) {
        elapsed += Clock::Instance().MonotonicTicks() - m_startedAt;
    }
    return elapsed < 0 ? 0 : elapsed;
}

}  // namespace Platform
