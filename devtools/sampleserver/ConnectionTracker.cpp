#include "devtools/sampleserver/ConnectionTracker.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace VRDA::DevTools::SampleServer {
namespace {

// What the socket holds of the bytes written to it that its client has yet to take: sent and not
// acknowledged, or not sent yet. None when it cannot be told.
std::optional<std::uint64_t> UntakenBytes(int socket) {
    int untaken = 0;
    if (::ioctl(socket, SIOCOUTQ, &untaken) != 0 || untaken < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(untaken);
}

std::uint64_t TakenOf(std::optional<std::uint64_t> untaken, std::uint64_t written) {
    return untaken ? written - std::min(*untaken, written) : 0;
}

}  // namespace

std::uint64_t Taken(int socket, std::uint64_t written) {
    return TakenOf(UntakenBytes(socket), written);
}

ConnectionTracker::ConnectionTracker(Limits limits, std::function<Clock::time_point()> now)
    : m_limits{limits.readLimit, limits.takeLimit, limits.maxOpen < 1 ? 1 : limits.maxOpen,
               limits.maxPerAddress < 1 ? 1 : limits.maxPerAddress},
      m_now(std::move(now)) {}

ConnectionTracker::Clock::time_point ConnectionTracker::Now() const {
    return m_now ? m_now() : Clock::now();
}

void ConnectionTracker::Wait(int socket, State& state) {
    state.order = m_nextOrder++;
    state.address->waiting.emplace(state.order, socket);
}

void ConnectionTracker::Unwait(const State& state) {
    state.address->waiting.erase(state.order);
}

void ConnectionTracker::ShutDownForRoom(Address& address) {
    const auto oldest = address.waiting.begin();
    State& state = m_open.at(oldest->second);
    ::shutdown(oldest->second, SHUT_RDWR);
    state.ended = true;
    --m_live;
    --address.live;
    address.waiting.erase(oldest);
}

void ConnectionTracker::MakeRoom(Address& arrived) {
    // The new connection waits: an address that arrived always has one to shut down.
    while (arrived.live > m_limits.maxPerAddress && !arrived.waiting.empty()) {
        ShutDownForRoom(arrived);
    }
    while (m_live > m_limits.maxOpen) {
        // Of the addresses with a connection that waits, the one that holds the most; of those that
        // hold as many, the one whose connection has waited longest.
        Address* most = nullptr;
        for (auto& [peer, address] : m_addresses) {
            if (!address.waiting.empty() &&
                (most == nullptr || address.live > most->live ||
                 (address.live == most->live &&
                  address.waiting.begin()->first < most->waiting.begin()->first))) {
                most = &address;
            }
        }
        if (most == nullptr) {
            return;
        }
        ShutDownForRoom(*most);
    }
}

void ConnectionTracker::Opened(int socket, std::string_view peer) {
    const Clock::time_point now = Now();
    std::lock_guard lock(m_mutex);
    ++m_accepted;
    Address& address = m_addresses[std::string(peer)];
    address.peer = peer;
    ++address.open;
    State& state = m_open[socket] = State{now, &address};
    if (m_closing) {
        ::shutdown(socket, SHUT_RDWR);
        state.ended = true;
        return;
    }
    ++m_live;
    ++address.live;
    Wait(socket, state);
    MakeRoom(address);
}

void ConnectionTracker::Closed(int socket) {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        const State& state = found->second;
        if (!state.ended) {
            --m_live;
            --state.address->live;
            if (!state.whole) {
                Unwait(state);
            }
        }
        if (--state.address->open == 0) {
            m_addresses.erase(std::string(state.address->peer));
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
        state = State{now, state.address, false, true, false, state.ended};
        if (!state.ended) {
            Wait(socket, state);
        }
    }
}

void ConnectionTracker::Sending(int socket, std::uint64_t written) {
    const Clock::time_point now = Now();
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        State& state = found->second;
        state.sending = true;
        state.written = written;
        state.taken = Taken(socket, written);
        state.takenSince = now;
    }
}

void ConnectionTracker::Wrote(int socket, std::uint64_t written) {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        found->second.written = std::max(found->second.written, written);
    }
}

void ConnectionTracker::ShutDownSlow() {
    const Clock::time_point now = Now();
    std::lock_guard lock(m_mutex);
    for (auto& [socket, state] : m_open) {
        if (state.sending) {
            // Counted from what the client took, not from the server's last write: that stops once
            // the kernel holds all it may for the client, and a client taking its bytes steadily but
            // slower than its buffers drain was cut part-way. A write not told yet reads as less
            // taken, never as more. One that has taken all that was written waits for the server.
            const std::optional<std::uint64_t> untaken = UntakenBytes(socket);
            const std::uint64_t taken = TakenOf(untaken, state.written);
            if (taken > state.taken || untaken == 0u) {
                state.taken = std::max(state.taken, taken);
                state.takenSince = now;
            } else if (now - state.takenSince > m_limits.takeLimit) {
                ::shutdown(socket, SHUT_RDWR);
            }
        } else if (!state.answering && !state.idle && now - state.waitingSince > m_limits.readLimit) {
            ::shutdown(socket, SHUT_RDWR);
        }
    }
    ++m_looks;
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

std::uint64_t ConnectionTracker::Looks() const {
    std::lock_guard lock(m_mutex);
    return m_looks;
}

}  // namespace VRDA::DevTools::SampleServer
