#include "devtools/sampleserver/ConnectionTracker.h"

#include <sys/socket.h>

#include <utility>

namespace VRDA::DevTools::SampleServer {

ConnectionTracker::ConnectionTracker(Clock::duration readLimit, std::function<Clock::time_point()> now,
                                     std::size_t maxOpen)
    : m_readLimit(readLimit), m_now(std::move(now)), m_maxOpen(maxOpen < 1 ? 1 : maxOpen) {}

ConnectionTracker::Clock::time_point ConnectionTracker::Now() const {
    return m_now ? m_now() : Clock::now();
}

void ConnectionTracker::Wait(int socket, State& state) {
    state.order = m_nextOrder++;
    m_waiting.emplace(state.order, socket);
}

void ConnectionTracker::Unwait(const State& state) {
    m_waiting.erase(state.order);
}

void ConnectionTracker::MakeRoom() {
    while (m_live > m_maxOpen && !m_waiting.empty()) {
        const auto oldest = m_waiting.begin();
        State& state = m_open.at(oldest->second);
        ::shutdown(oldest->second, SHUT_RDWR);
        state.ended = true;
        --m_live;
        m_waiting.erase(oldest);
    }
}

void ConnectionTracker::Opened(int socket) {
    const Clock::time_point now = Now();
    std::lock_guard lock(m_mutex);
    ++m_accepted;
    State& state = m_open[socket] = State{now};
    ++m_live;
    if (m_closing) {
        ::shutdown(socket, SHUT_RDWR);
        state.ended = true;
        --m_live;
        return;
    }
    Wait(socket, state);
    MakeRoom();
}

void ConnectionTracker::Closed(int socket) {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        if (!found->second.ended) {
            --m_live;
            if (!found->second.whole) {
                Unwait(found->second);
            }
        }
        m_open.erase(found);
    }
}

void ConnectionTracker::Arrived(int socket) {
    const Clock::time_point now = Now();
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        // The read limit counts from the request's first bytes: a kept-alive connection may idle
        // longer than the limit, and its next request was cut as it came, answered to nobody and
        // sent again by the client.
        if (found->second.idle) {
            found->second.waitingSince = now;
        }
        found->second.idle = false;
    }
}

void ConnectionTracker::Queued(int socket) {
    std::lock_guard lock(m_mutex);
    ++m_queued;
    if (const auto found = m_open.find(socket); found != m_open.end() && !found->second.whole) {
        found->second.whole = true;
        if (!found->second.ended) {
            Unwait(found->second);
        }
    }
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
        State& state = found->second;
        if (!state.whole && !state.ended) {
            Unwait(state);
        }
        const bool ended = state.ended;
        state = State{now, false, true};
        state.ended = ended;
        if (!ended) {
            Wait(socket, state);
        }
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

std::size_t ConnectionTracker::OpenCount() const {
    std::lock_guard lock(m_mutex);
    return m_open.size();
}

}  // namespace VRDA::DevTools::SampleServer
