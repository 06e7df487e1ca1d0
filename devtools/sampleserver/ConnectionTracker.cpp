#include "devtools/sampleserver/ConnectionTracker.h"

#include <sys/socket.h>

#include <utility>

namespace VRDA::DevTools::SampleServer {

ConnectionTracker::ConnectionTracker(Clock::duration readLimit, std::function<Clock::time_point()> now)
    : m_readLimit(readLimit), m_now(std::move(now)) {}

ConnectionTracker::Clock::time_point ConnectionTracker::Now() const {
    return m_now ? m_now() : Clock::now();
}

void ConnectionTracker::Opened(int socket) {
    const Clock::time_point now = Now();
    std::lock_guard lock(m_mutex);
    ++m_accepted;
    m_open[socket] = State{now};
    if (m_closing) {
        ::shutdown(socket, SHUT_RDWR);
    }
}

void ConnectionTracker::Closed(int socket) {
    std::lock_guard lock(m_mutex);
    m_open.erase(socket);
}

void ConnectionTracker::Arrived(int socket) {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        found->second.idle = false;
    }
}

void ConnectionTracker::Queued() {
    std::lock_guard lock(m_mutex);
    ++m_queued;
}

void ConnectionTracker::Dequeued() {
    std::lock_guard lock(m_mutex);
    if (m_queued > 0) {
        --m_queued;
    }
}

void ConnectionTracker::Answering(int socket) {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        found->second.answering = true;
    }
}

void ConnectionTracker::Answered(int socket) {
    const Clock::time_point now = Now();
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        found->second = State{now, false, true};
    }
}

void ConnectionTracker::ShutDownSlow() {
    const Clock::time_point now = Now();
    std::lock_guard lock(m_mutex);
    for (const auto& [socket, state] : m_open) {
        if (!state.answering && !state.idle && now - state.waitingSince > m_readLimit) {
            ::shutdown(socket, SHUT_RDWR);
        }
    }
}

void ConnectionTracker::ShutDownAll() {
    std::lock_guard lock(m_mutex);
    m_closing = true;
    for (const auto& [socket, state] : m_open) {
        ::shutdown(socket, SHUT_RDWR);
    }
}

std::size_t ConnectionTracker::Accepted() const {
    std::lock_guard lock(m_mutex);
    return m_accepted;
}

std::size_t ConnectionTracker::QueuedCount() const {
    std::lock_guard lock(m_mutex);
    return m_queued;
}

std::size_t ConnectionTracker::WaitingCount() const {
    std::lock_guard lock(m_mutex);
    std::size_t waiting = 0;
    for (const auto& [socket, state] : m_open) {
        waiting += state.answering ? 0 : 1;
    }
    return waiting;
}

}  // namespace VRDA::DevTools::SampleServer
