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

// The server's connections from their accept to their close: so that a stop ends idle kept-alive
// ones at once instead of waiting out their idle time, connections that bring their requests too
// slowly or take their answers too slowly are ended, no more than a bound are open at once and from
// one address, and how many were ever accepted.
class ConnectionTracker {
public:
    using Clock = std::chrono::steady_clock;

    // How long a client may take nothing of an answer being written to it.
    static constexpr Clock::duration TAKE_LIMIT = std::chrono::seconds(5);
    // The slowest pace a player's connection takes an answer at, in bytes a second (a megabit line):
    // a client slower than that holds its connection no longer than the answer takes at this pace.
    static constexpr std::uint64_t SLOWEST_PACE = 128u << 10;
    // How long an answer of bytes may take to be written whole: its bytes at the slowest pace, and
    // the take limit besides, which any answer has for its first bytes.
    static Clock::duration AnswerLimit(std::uint64_t bytes);
    // How long bytes take at the slowest pace.
    static Clock::duration AtSlowestPace(std::uint64_t bytes);

    struct Limits {
        // How long a connection may wait for a request to be read whole.
        Clock::duration readLimit;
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
    // Past the bound of one address, the connection of that address that has waited longest with
    // nothing of a request brought (counted from its accept or its last answer: idle kept-alive or
    // silent alike) is shut down to make room; past the bound of all, that of the address that holds
    // the most. It is the nearest its limit, and a crowd holding connections open can then never keep
    // a new client out, as refusing at the accept would, nor cut another address's. A connection
    // whose request has begun to arrive is never cut so, whatever address it shares: every client on
    // loopback comes from one. When every other connection of the address has one, the new
    // connection is the one shut down, before it sent anything a client could not send again.
    void Opened(int socket, std::string_view peer);
    // The connection's socket is about to be closed; until then the tracker may shut it down.
    void Closed(int socket);
    // Bytes of the connection's next request arrived: it waits no longer idle, is no longer among
    // those shut down for room, and its request is timed from its first bytes.
    void Arrived(int socket);
    // A request was read whole and waits for a worker; a worker took it.
    void Queued(int socket);
    void Dequeued();
    // A request of the connection was read whole and is being answered; then the connection waits
    // idle for its next request.
    void Answering(int socket);
    void Answered(int socket);
    // bytes more of the connection's answer go to its socket, which was given written bytes before
    // them; Wrote tells them as they grow. The answer's time counts from its first bytes: until it
    // is answered, the connection is ended once its client takes nothing of what was written for
    // TAKE_LIMIT (counted from its last take as its socket tells it, and the time twice its window
    // takes at the slowest pace besides), or once the answer has taken longer than AnswerLimit of its
    // bytes.
    void Writing(int socket, std::uint64_t written, std::uint64_t bytes);
    void Wrote(int socket, std::uint64_t written);
    // Shuts down the connections that have waited longer than the read limit for their request to
    // be read whole (its handshake, its head and its body): a client sending a byte now and then
    // holds its connection no longer than that. An idle kept-alive one is the front's to end, which
    // sees whether a next request has come. Shuts down, too, those whose answer's client took nothing
    // of it for the take limit or has not taken it whole within its answer limit.
    void ShutDownSlow();
    // Shuts every open connection down, and every one opened from now on.
    void ShutDownAll();
    std::size_t Accepted() const;
    // Heads read whole that wait for a worker, and the open connections that wait for a request.
    std::size_t QueuedCount() const;
    std::size_t WaitingCount() const;
    // The connections accepted and not closed yet, and of them those not shut down: the look that
    // shuts one down for its time counts it out at once, before its close.
    std::size_t OpenCount() const;
    std::size_t LiveCount() const;
    // Of those, the ones that have brought nothing of a request since their accept or their last
    // answer: those room is made from.
    std::size_t SilentCount() const;
    // How many times ShutDownSlow has looked: whoever moved the clock knows when it was looked at.
    std::uint64_t Looks() const;

private:
    // The connections of one address.
    struct Address {
        std::string peer;
        // Open, shut down or not, and open and not shut down.
        std::size_t open = 0;
        std::size_t live = 0;
        // Those that have brought nothing of a request since their accept or their last answer, by
        // how long they have waited: the first is shut down for room.
        std::map<std::uint64_t, int> silent;
    };
    struct State {
        Clock::time_point waitingSince;
        Address* address = nullptr;
        // Nothing of a request has come since its accept or its last answer.
        bool silent = true;
        bool answering = false;
        bool idle = false;
        // Shut down, its close not seen yet.
        bool ended = false;
        // When it began waiting, in the order of the others: equal clock readings stay ordered.
        std::uint64_t order = 0;
        // Its answer is being written: since when, how many bytes it has, the bytes written to its
        // socket, the most its client had taken of them when looked at, and since when.
        bool writing = false;
        Clock::time_point writingSince{};
        std::uint64_t answerBytes = 0;
        std::uint64_t written = 0;
        std::uint64_t taken = 0;
        Clock::time_point takenSince{};
        // The most its client's kernel said it would take at once: what its reader takes of that is
        // told only once a good part of it is free again.
        std::uint64_t window = 0;
    };
    // Puts a connection among the silent ones of its address, in its place after those before it,
    // or takes it out of them.
    void ListSilent(int socket, State& state);
    static void UnlistSilent(State& state);
    // Shuts a connection not shut down yet down, and counts it live no more.
    void End(int socket, State& state);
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
