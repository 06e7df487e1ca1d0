#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace VRDA::DevTools::SampleServer {

// The server's connections from their accept to their close: so that a stop ends idle kept-alive
// ones at once instead of waiting out their idle time, connections that bring their requests too
// slowly are ended, no more than a bound are open at once, and how many were ever accepted.
class ConnectionTracker {
public:
    using Clock = std::chrono::steady_clock;

    // A connection may wait readLimit for a request to be read whole; now is the clock
    // (steady_clock's when empty). Past maxOpen open connections, a new one ends the one that has
    // waited longest for its next request (see Opened).
    explicit ConnectionTracker(Clock::duration readLimit, std::function<Clock::time_point()> now = {},
                               std::size_t maxOpen = SIZE_MAX);

    Clock::time_point Now() const;
    // A connection was accepted: its first request's wait counts from now. Once the tracker shuts
    // every connection down, a new one is shut down at once.
    // Past the bound of open connections, the one that has waited longest for a request (counted
    // from its accept or its last answer: idle kept-alive, silent or slow alike) is shut down to make
    // room: it is the nearest its limit, and a crowd holding connections open can then never keep a
    // new client out, as refusing at the accept would. A request read whole or being answered is
    // never cut so; when every other connection holds one, the new connection is the one shut down.
    void Opened(int socket);
    // The connection's socket is about to be closed; until then the tracker may shut it down.
    void Closed(int socket);
    // Bytes of the connection's next request arrived: it waits no longer idle, and its request is
    // timed from its first bytes (its place among those shut down for room stays that of its last
    // answer).
    void Arrived(int socket);
    // A request was read whole and waits for a worker; a worker took it.
    void Queued(int socket);
    void Dequeued();
    // A request of the connection was read whole and is being answered; then the connection waits
    // idle for its next request.
    void Answering(int socket);
    void Answered(int socket);
    // Shuts down the connections that have waited longer than the read limit for their request to
    // be read whole (its handshake, its head and its body): a client sending a byte now and then
    // holds its connection no longer than that. An idle kept-alive one is the front's to end, which
    // sees whether a next request has come.
    void ShutDownSlow();
    // Shuts every open connection down, and every one opened from now on.
    void ShutDownAll();
    std::size_t Accepted() const;
    // Heads read whole that wait for a worker, and the open connections that wait for a request.
    std::size_t QueuedCount() const;
    std::size_t WaitingCount() const;
    // The connections accepted and not closed yet.
    std::size_t OpenCount() const;

private:
    struct State {
        Clock::time_point waitingSince;
        bool answering = false;
        bool idle = false;
        // Read whole: queued for a worker or being answered.
        bool whole = false;
        // Shut down, its close not seen yet.
        bool ended = false;
        // When it began waiting, in the order of the others: equal clock readings stay ordered.
        std::uint64_t order = 0;
    };
    // Begins or ends a connection's place among those that may be shut down for room.
    void Wait(int socket, State& state);
    void Unwait(const State& state);
    void MakeRoom();

    const Clock::duration m_readLimit;
    const std::function<Clock::time_point()> m_now;
    const std::size_t m_maxOpen;
    mutable std::mutex m_mutex;
    std::map<int, State> m_open;
    // The connections not read whole, by how long they have waited: the first is shut down for room.
    std::map<std::uint64_t, int> m_waiting;
    std::uint64_t m_nextOrder = 0;
    // Open and not shut down.
    std::size_t m_live = 0;
    std::size_t m_accepted = 0;
    std::size_t m_queued = 0;
    bool m_closing = false;
};

}  // namespace VRDA::DevTools::SampleServer
