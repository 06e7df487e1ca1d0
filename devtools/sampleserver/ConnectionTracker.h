#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace VRDA::DevTools::SampleServer {

// Of the bytes written to the socket, what its client has taken: what it acknowledged, which it
// does as its receive buffer has room (0 when it cannot be told).
std::uint64_t Taken(int socket, std::uint64_t written);

// The server's connections from their accept to their close: so that a stop ends idle kept-alive
// ones at once instead of waiting out their idle time, connections that bring their requests too
// slowly or take their answers too slowly are ended, no more than a bound are open at once and from
// one address, and how many were ever accepted.
class ConnectionTracker {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        // How long a connection may wait for a request to be read whole.
        Clock::duration readLimit;
        // How long a client may take none of an answer's body being sent.
        Clock::duration takeLimit;
        // Past this many open connections, a new one ends one of the address that holds the most;
        // past perAddress of one address, one of its own (see Opened).
        std::size_t maxOpen = SIZE_MAX;
        std::size_t maxPerAddress = SIZE_MAX;
    };

    // now is the clock (steady_clock's when empty).
    explicit ConnectionTracker(Limits limits, std::function<Clock::time_point()> now = {});

    Clock::time_point Now() const;
    // A connection from peer (its address) was accepted: its first request's wait counts from now.
    // Once the tracker shuts every connection down, a new one is shut down at once.
    // Past the bound of one address, the connection of that address that has waited longest for a
    // request (counted from its accept or its last answer: idle kept-alive, silent or slow alike) is
    // shut down to make room; past the bound of all, that of the address that holds the most. It is
    // the nearest its limit, and a crowd holding connections open can then never keep a new client
    // out, as refusing at the accept would, nor cut another address's. A request read whole or being
    // answered is never cut so; when every other connection of the address holds one, the new
    // connection is the one shut down.
    void Opened(int socket, std::string_view peer);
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
    // The answer's body is being sent as the client takes it: until it is answered, the connection
    // is ended once its client takes nothing of it for the take limit. written: the bytes written to
    // the socket so far, and since (they are told as they grow).
    void Sending(int socket, std::uint64_t written);
    void Wrote(int socket, std::uint64_t written);
    // Shuts down the connections that have waited longer than the read limit for their request to
    // be read whole (its handshake, its head and its body): a client sending a byte now and then
    // holds its connection no longer than that. An idle kept-alive one is the front's to end, which
    // sees whether a next request has come. Shuts down, too, those whose answer's body waits for a
    // client that took nothing of it for the take limit.
    void ShutDownSlow();
    // Shuts every open connection down, and every one opened from now on.
    void ShutDownAll();
    std::size_t Accepted() const;
    // Heads read whole that wait for a worker, and the open connections that wait for a request.
    std::size_t QueuedCount() const;
    std::size_t WaitingCount() const;
    // The connections accepted and not closed yet.
    std::size_t OpenCount() const;
    // How many times ShutDownSlow has looked: whoever moved the clock knows when it was looked at.
    std::uint64_t Looks() const;

private:
    // The connections of one address.
    struct Address {
        std::string peer;
        // Open, shut down or not, and open and not shut down.
        std::size_t open = 0;
        std::size_t live = 0;
        // Those not read whole, by how long they have waited: the first is shut down for room.
        std::map<std::uint64_t, int> waiting;
    };
    struct State {
        Clock::time_point waitingSince;
        Address* address = nullptr;
        bool answering = false;
        bool idle = false;
        // Read whole: queued for a worker or being answered.
        bool whole = false;
        // Shut down, its close not seen yet.
        bool ended = false;
        // When it began waiting, in the order of the others: equal clock readings stay ordered.
        std::uint64_t order = 0;
        // Its answer's body is being sent: the bytes written to its socket, the most its client had
        // taken of them when looked at, and since when.
        bool sending = false;
        std::uint64_t written = 0;
        std::uint64_t taken = 0;
        Clock::time_point takenSince{};
    };
    // Begins or ends a connection's place among those that may be shut down for room.
    void Wait(int socket, State& state);
    static void Unwait(const State& state);
    void ShutDownForRoom(Address& address);
    void MakeRoom(Address& arrived);

    const Limits m_limits;
    const std::function<Clock::time_point()> m_now;
    mutable std::mutex m_mutex;
    std::map<int, State> m_open;
    // By the address as its bytes; an entry stays while a connection of it is open.
    std::unordered_map<std::string, Address> m_addresses;
    std::uint64_t m_nextOrder = 0;
    // Open and not shut down.
    std::size_t m_live = 0;
    std::size_t m_accepted = 0;
    std::size_t m_queued = 0;
    std::uint64_t m_looks = 0;
    bool m_closing = false;
};

}  // namespace VRDA::DevTools::SampleServer
