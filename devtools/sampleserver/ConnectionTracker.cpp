#include "devtools/sampleserver/ConnectionTracker.h"

// The kernel's own record of a connection, which tells the window its client advertised; the C
// library's stops short of it (and is why this file is built on its own).
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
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

// Of the bytes written to the socket, those its client has taken: acknowledged, which it does as
// its receive buffer has room (0 when what the socket holds cannot be told).
std::uint64_t TakenBytes(std::optional<std::uint64_t> untaken, std::uint64_t written) {
    return untaken ? written - std::min(*untaken, written) : 0;
}

// What the socket tells of its client's acknowledgements: how long ago the last one came, and the
// most its client's kernel said it would take at once. None when it cannot be told.
struct Acknowledgements {
    std::chrono::milliseconds sinceLast;
    std::uint64_t window;
};
std::optional<Acknowledgements> AcknowledgementsOf(int socket) {
    tcp_info info{};
    socklen_t size = sizeof(info);
    if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_last_ack_recv) + sizeof(info.tcpi_last_ack_recv)) {
        return std::nullopt;
    }
    // A kernel too old to tell the window tells none.
    const bool toldWindow = size >= offsetof(tcp_info, tcpi_snd_wnd) + sizeof(info.tcpi_snd_wnd);
    return Acknowledgements{std::chrono::milliseconds(info.tcpi_last_ack_recv),
                            toldWindow ? info.tcpi_snd_wnd : 0u};
}

}  // namespace

ConnectionTracker::Clock::duration ConnectionTracker::AtSlowestPace(std::uint64_t bytes) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(bytes) / SLOWEST_PACE));
}

ConnectionTracker::Clock::duration ConnectionTracker::AnswerLimit(std::uint64_t bytes) {
    return TAKE_LIMIT + AtSlowestPace(bytes);
}

ConnectionTracker::ConnectionTracker(Limits limits, std::function<Clock::time_point()> now)
    : m_limits{.readLimit = limits.readLimit,
               .maxOpen = std::max<std::size_t>(limits.maxOpen, 1),
               .maxPerAddress = std::max<std::size_t>(limits.maxPerAddress, 1)},
      m_now(std::move(now)) {}

ConnectionTracker::Clock::time_point ConnectionTracker::Now() const {
    return m_now ? m_now() : Clock::now();
}

void ConnectionTracker::ListSilent(int socket, State& state) {
    state.order = m_nextOrder++;
    state.address->silent.emplace(state.order, socket);
}

void ConnectionTracker::UnlistSilent(State& state) {
    if (state.silent && !state.ended) {
        state.address->silent.erase(state.order);
    }
    state.silent = false;
}

void ConnectionTracker::End(int socket, State& state) {
    ::shutdown(socket, SHUT_RDWR);
    if (state.silent) {
        state.address->silent.erase(state.order);
    }
    state.ended = true;
    --m_live;
    --state.address->live;
}

void ConnectionTracker::ShutDownForRoom(Address& address) {
    const int oldest = address.silent.begin()->second;
    End(oldest, m_open.at(oldest));
}

void ConnectionTracker::MakeRoom(Address& arrived) {
    // The new connection is silent: an address that arrived always has one to shut down.
    while (arrived.live > m_limits.maxPerAddress && !arrived.silent.empty()) {
        ShutDownForRoom(arrived);
    }
    while (m_live > m_limits.maxOpen) {
        // Of the addresses with a silent connection, the one that holds the most; of those that hold
        // as many, the one whose silent connection has waited longest.
        Address* most = nullptr;
        for (auto& [peer, address] : m_addresses) {
            if (address.silent.empty()) {
                continue;
            }
            if (most == nullptr || address.live > most->live ||
                (address.live == most->live && address.silent.begin()->first < most->silent.begin()->first)) {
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
    State& state = m_open[socket] = State{.waitingSince = now, .address = &address};
    if (m_closing) {
        ::shutdown(socket, SHUT_RDWR);
        state.ended = true;
        return;
    }
    ++m_live;
    ++address.live;
    ListSilent(socket, state);
    MakeRoom(address);
}

void ConnectionTracker::Closed(int socket) {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        State& state = found->second;
        UnlistSilent(state);
        if (!state.ended) {
            --m_live;
            --state.address->live;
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
        State& state = found->second;
        // The read limit counts from the request's first bytes: a kept-alive connection may idle
        // longer than the limit, and its next request is then still read whole, not cut as it comes.
        if (state.idle) {
            state.waitingSince = now;
        }
        state.idle = false;
        UnlistSilent(state);
    }
}

void ConnectionTracker::Queued(int socket) {
    std::lock_guard lock(m_mutex);
    ++m_queued;
    // A request read whole from what came with the one before arrives untold: it is not silent.
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        UnlistSilent(found->second);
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
        UnlistSilent(state);
        state = State{.waitingSince = now, .address = state.address, .idle = true, .ended = state.ended};
        if (!state.ended) {
            ListSilent(socket, state);
        }
    }
}

void ConnectionTracker::Writing(int socket, std::uint64_t written, std::uint64_t bytes) {
    const Clock::time_point now = Now();
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        State& state = found->second;
        if (!state.writing) {
            state.writing = true;
            state.writingSince = now;
            state.taken = TakenBytes(UntakenBytes(socket), written);
            state.takenSince = now;
            // Before the answer fills it, the window is as wide as the client's kernel offers.
            if (const std::optional<Acknowledgements> told = AcknowledgementsOf(socket)) {
                state.window = told->window;
            }
        }
        state.answerBytes += bytes;
        state.written = std::max(state.written, written);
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
        if (state.ended) {
            continue;
        }
        if (state.writing) {
            // Counted from what the client took, never from the server's last write: that stops once
            // the kernel holds all it may for the client, which a client taking its bytes steadily
            // but slower than its buffers drain reaches. A write not told yet reads as less taken,
            // never as more. One that has taken all that was written waits for the server.
            const std::optional<std::uint64_t> untaken = UntakenBytes(socket);
            const std::uint64_t taken = TakenBytes(untaken, state.written);
            const std::optional<Acknowledgements> told = AcknowledgementsOf(socket);
            if (told) {
                state.window = std::max(state.window, told->window);
            }
            if (untaken == 0u) {
                state.taken = std::max(state.taken, taken);
                state.takenSince = now;
            } else if (now - state.writingSince > AnswerLimit(state.answerBytes)) {
                End(socket, state);
            } else if (taken > state.taken) {
                // Taken when its acknowledgement came, as the socket tells it, not when this look saw
                // it: the limit counts from the client's take, whenever the server looks.
                state.taken = taken;
                state.takenSince =
                    told ? std::min(now, std::max(state.takenSince, now - told->sinceLast)) : now;
            } else if (now - state.takenSince > TAKE_LIMIT + AtSlowestPace(2 * state.window)) {
                // The client's kernel tells what its reader took only once it can offer a good part of
                // its window again, and it holds up to about twice its window (the rest of its buffer
                // is kept for its own bookkeeping): a reader at the slowest pace that took something
                // within the take limit has told it by then.
                End(socket, state);
            }
        } else if (!state.answering && !state.idle && now - state.waitingSince > m_limits.readLimit) {
            End(socket, state);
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

std::size_t ConnectionTracker::LiveCount() const {
    std::lock_guard lock(m_mutex);
    return m_live;
}

std::size_t ConnectionTracker::SilentCount() const {
    std::lock_guard lock(m_mutex);
    std::size_t silent = 0;
    for (const auto& [peer, address] : m_addresses) {
        silent += address.silent.size();
    }
    return silent;
}

std::uint64_t ConnectionTracker::Looks() const {
    std::lock_guard lock(m_mutex);
    return m_looks;
}

}  // namespace VRDA::DevTools::SampleServer
