#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>

namespace VRDA::DevTools::SampleServer {

// The server's connections from their accept to their close: so that a stop ends idle kept-alive
// ones at once instead of waiting out their idle time, connections that bring their requests too
// slowly are ended, and how many were ever accepted.
class ConnectionTracker {
public:
    using Clock = std::chrono::steady_clock;

    // A connection may wait readLimit for a request to be read whole; now is the clock
    // (steady_clock's when empty).
    explicit ConnectionTracker(Clock::duration readLimit, std::function<Clock::time_point()> now = {});

    Clock::time_point Now() const;
    // A connection was accepted: its first request's wait counts from now. Once the tracker shuts
    // every connection down, a new one is shut down at once.
    void Opened(int socket);
    // The connection's socket is about to be closed; until then the tracker may shut it down.
    void Closed(int socket);
    // Bytes of the connection's next request arrived: it waits no longer idle, and its request is
    // timed from its last answer.
    void Arrived(int socket);
    // A request's head was read whole and waits for a worker; a worker took it.
    void Queued();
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

private:
    struct State {
        Clock::time_point waitingSince;
        bool answering = false;
        bool idle = false;
    };
    const Clock::duration m_readLimit;
    const std::function<Clock::time_point()> m_now;
    mutable std::mutex m_mutex;
    std::map<int, State> m_open;
    std::size_t m_accepted = 0;
    std::size_t m_queued = 0;
    bool m_closing = false;
};

}  // namespace VRDA::DevTools::SampleServer
