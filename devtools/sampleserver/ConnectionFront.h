#pragma once

#include <openssl/types.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "devtools/sampleserver/ConnectionTracker.h"
#include "devtools/sampleserver/RequestFraming.h"

namespace VRDA::DevTools::SampleServer {

// A reply's body that the front sends from its file as the client takes it, a piece at a time.
struct FileBody {
    // Owned by the connection while the body is sent; -1 when it sends none.
    int file = -1;
    std::uint64_t offset = 0;
    std::uint64_t end = 0;
    // The byte at this offset is sent changed (a package served damaged on purpose), or none is.
    std::uint64_t changedAt = UINT64_MAX;
};

// One client's TLS connection: held by the front while it brings a request (its head, then its
// body), by a worker while that request is answered.
struct ClientConnection {
    // A TLS record's payload at most: a read of this many takes a whole record.
    static constexpr std::size_t READ_PIECE = 16384;
    static constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
    // A player's client renews its session's keys rarely if ever (a key is good for many gigabytes),
    // while each renewal costs the server a key derivation, and its answer besides when asked for one.
    static constexpr std::uint32_t MAX_KEY_UPDATES = 32;

    int socket = -1;
    // Null until the client has sent its first byte.
    SSL* ssl = nullptr;
    // Read from the connection and not yet taken: the next request's bytes, its head first.
    std::string pending;
    // How much of pending was looked through for the head's end.
    std::size_t scanned = 0;
    // The address it comes from, as its bytes: the front takes turns between addresses.
    std::string peer;
    bool handshaken = false;
    // A TLS or socket error ended it: it may not be shut down in TLS.
    bool broken = false;
    // It waits for its turn on its front thread.
    bool ready = false;
    // Answered, it has brought nothing of its next request since idleSince.
    bool idle = false;
    ConnectionTracker::Clock::time_point idleSince{};
    // The front's thread that holds it between its requests.
    std::size_t loop = 0;

    // The request being brought: where its head ends in pending once it is whole (0 before) and
    // how its body is framed.
    std::size_t headEnd = 0;
    RequestBody body;
    std::optional<ChunkedFraming> framing;
    bool framingBroken = false;
    // Its body is past the body bound: what came of it is dropped, up to a limit, so that a client
    // still sending reads its refusal rather than a reset, and the request is refused unread.
    bool pastBound = false;
    std::uint64_t dropped = 0;
    // The front sent the request's "100 Continue", or none is to be sent.
    bool continued = false;
    // The client ended its session after the request: nothing more comes on it.
    bool ended = false;
    // The key updates the client has sent in the session, counted as the session reads them.
    std::uint32_t keyUpdates = 0;
    // Past them it is ended as one that sends too much is: its reads take one such message at a time
    // (see BeginSession), so a flood of them is seen after each.
    bool AskedTooManyKeyUpdates() const { return keyUpdates > MAX_KEY_UPDATES; }
    // What its body holds past the allowance every connection has, counted in the front's budget.
    std::size_t budgeted = 0;

    // Its answer's head is written and the front sends its body: read from the file into outgoing,
    // a piece at a time, as the client takes it.
    FileBody sending;
    std::string outgoing;
    // The answer said the connection closes once its body is sent.
    bool closeAfterSending = false;
    bool Sending() const { return sending.file >= 0; }

    // Its request was answered: the next one is read from the start.
    void NextRequest() {
        scanned = 0;
        headEnd = 0;
        body = {};
        framing.reset();
        framingBroken = false;
        pastBound = false;
        dropped = 0;
        continued = false;
    }
};

// The server's front: a few threads that accept the connections, do their TLS handshakes and read
// their requests' heads and bodies, all without blocking, and hand each connection with a whole
// request to a worker. A connection that sends nothing, or its head or body a byte at a time, holds
// no worker, however many there are; between its requests a kept-alive connection comes back to the
// thread it left. A thread takes the connections that brought something in turns by the address they
// come from, a little of each at a time: a crowd from one address, reconnecting and handshaking at
// once, makes a client from another wait for one of its turns, not for all of them.
class ConnectionFront {
public:
    // Answers whether the connection may carry another request.
    using Serve = std::function<bool(ClientConnection&)>;

    struct Limits {
        // The bytes of a head as the client wrote them (its request line and header lines); past
        // them the connection is closed unanswered.
        std::size_t maxHeadBytes;
        // Workers start as heads need them, up to this many; past them heads wait in their order.
        std::size_t maxWorkers;
        // How long an answered connection is kept for its next request.
        ConnectionTracker::Clock::duration keepAlive;
        // The bytes of a body (a chunked one's chunks): past them it is dropped as it comes and its
        // request refused.
        std::size_t maxBodyBytes;
    };

    // listenSocket listens already; tls holds the server's certificate.
    ConnectionFront(int listenSocket, SSL_CTX* tls, ConnectionTracker& tracker, Limits limits, Serve serve);
    ~ConnectionFront();
    ConnectionFront(const ConnectionFront&) = delete;
    ConnectionFront& operator=(const ConnectionFront&) = delete;

    void Start();
    // Ends the front, closing the connections it holds, then the workers once they have answered
    // what they hold and what waits for them.
    void Stop();

private:
    using Held = std::unordered_map<int, std::unique_ptr<ClientConnection>>;

    // One of the front's threads, with the connections it holds.
    struct Loop {
        std::size_t index = 0;
        int epoll = -1;
        int wakeUp = -1;
        std::thread thread;
        // The loop's thread's own.
        Held held;
        bool acceptPaused = false;
        // The connections that brought something and wait for their turn, by their address, and
        // the addresses in the order of their next turn: an address is there while it has some.
        std::unordered_map<std::string, std::deque<int>> ready;
        std::deque<std::string> turns;
        ConnectionTracker::Clock::time_point idleLookedAt{};
        std::mutex returnMutex;
        std::vector<std::unique_ptr<ClientConnection>> returned;
        bool stopping = false;
    };

    void Run(Loop& loop);
    void AcceptSome(Loop& loop);
    void Hold(Loop& loop, std::unique_ptr<ClientConnection> connection);
    // The connection has something to be looked at: it waits for its address's turn.
    void MarkReady(Loop& loop, ClientConnection& connection);
    // Advances some of the ready connections, one of each address in turn.
    void TakeTurns(Loop& loop);
    // Takes what the thread's events say; false once it has taken them all.
    bool TakeEvents(Loop& loop, int wait, bool& stopping);
    // Goes on with the handshake or the head as far as the bytes that came allow, for one turn.
    void Advance(Loop& loop, Held::iterator held);
    void Watch(Loop& loop, ClientConnection& connection, bool forWriting);
    // Begins the connection's TLS session once it has brought its first byte; false before, or
    // marked broken when it cannot be had.
    bool BeginSession(ClientConnection& connection);
    // Sends what the client takes of the answer's body, for one turn; once it is sent whole, the
    // connection reads its next request.
    void Send(Loop& loop, Held::iterator held);
    // Bytes the connection brought: its head's, or its body's, kept or dropped.
    void Take(ClientConnection& connection, std::string_view bytes);
    // The head is whole: its body begins with what pending holds past it. False when the
    // connection cannot be answered any more.
    bool BeginBody(ClientConnection& connection, std::size_t headEnd);
    // Whether the connection goes to a worker now: its request is whole, or its body is better read
    // there.
    bool ReadyForWorker(ClientConnection& connection);
    // Takes budget for what the body holds past its allowance; false when the budget is spent.
    bool Budget(ClientConnection& connection);
    // The body is past the bound: what it holds is let go, and the rest dropped as it comes.
    void DropBody(ClientConnection& connection);
    std::unique_ptr<ClientConnection> Release(Loop& loop, Held::iterator held);
    void TakeReturned(Loop& loop);
    bool WatchListener(Loop& loop, bool watching);
    // Closes the connections that have waited idle past the keep-alive time.
    void EndIdle(Loop& loop);

    void Enqueue(std::unique_ptr<ClientConnection> connection);
    void Work();
    // A worker is done with a connection that may carry another request.
    void Return(std::unique_ptr<ClientConnection> connection);

    const int m_listenSocket;
    SSL_CTX* const m_tls;
    ConnectionTracker& m_tracker;
    const Limits m_limits;
    const std::size_t m_bodyBudget;
    const Serve m_serve;
    std::vector<std::unique_ptr<Loop>> m_loops;
    // Bodies' bytes past their allowance that the front holds, across its threads.
    std::atomic<std::size_t> m_budgetUsed{0};

    std::mutex m_workMutex;
    std::condition_variable m_work;
    std::deque<std::unique_ptr<ClientConnection>> m_queue;
    std::vector<std::thread> m_workers;
    std::size_t m_idleWorkers = 0;
    bool m_workersStopping = false;
};

}  // namespace VRDA::DevTools::SampleServer
