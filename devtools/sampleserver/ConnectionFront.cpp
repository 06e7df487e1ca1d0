#include "devtools/sampleserver/ConnectionFront.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>

#include "devtools/sampleserver/TlsCalls.h"
#include "platform/core/Exceptions.h"

namespace VRDA::DevTools::SampleServer {
namespace {

constexpr int EVENTS_AT_ONCE = 64;
// How many times a thread takes EVENTS_AT_ONCE events before it takes its turns again.
constexpr int MAX_EVENT_BATCHES = 16;
// The turns a thread takes between two looks for new events.
constexpr std::size_t TURNS_BETWEEN_LOOKS = 16;
// The TLS records a connection reads in one turn: a client that pushes its bytes without a pause
// waits for the others' turns as a slow one does.
constexpr int PIECES_A_TURN = 4;
// How often a thread looks for kept-alive connections idle past their time.
constexpr int IDLE_LOOK_MILLISECONDS = 200;
// The front's threads: a TLS handshake costs milliseconds of one, and a crowd that reconnects at
// once would otherwise hold a normal client's handshake behind all of theirs.
constexpr std::size_t FRONT_THREADS = 4;
// How much of what a client sent and nobody read is taken off its connection before the close.
constexpr std::size_t MAX_DROPPED_AT_CLOSE = 1u << 20;
// While no descriptor is left for an accept, the listener is looked at again this often.
constexpr int ACCEPT_RETRY_MILLISECONDS = 50;
// How much of a body past the bound is taken and dropped before its refusal, so that a client still
// sending reads the refusal rather than a reset connection.
constexpr std::uint64_t MAX_DROPPED_BODY = 16u << 20;
// Every connection's body may hold this much in the front whatever the others hold: a player's
// requests are far smaller, and are read there however many large bodies wait beside them.
constexpr std::size_t BODY_ALLOWANCE = 64u << 10;

// Counts the key updates a session reads, for the connection it belongs to.
void CountKeyUpdates(int written, int /*version*/, int contentType, const void* message, std::size_t size,
                     SSL* /*ssl*/, void* connection) {
    if (written == 0 && contentType == SSL3_RT_HANDSHAKE && size > 0 &&
        *static_cast<const unsigned char*>(message) == SSL3_MT_KEY_UPDATE) {
        ++static_cast<ClientConnection*>(connection)->keyUpdates;
    }
}

// Where the connection's head ends once it is whole (0 before): after its first empty line, as
// httplib reads it, so that a worker is handed exactly what httplib takes for a head.
std::size_t HeadEnd(ClientConnection& connection) {
    const std::string_view pending = connection.pending;
    const std::size_t from = connection.scanned < 2 ? 0 : connection.scanned - 2;
    const std::size_t found = pending.find("\n\r\n", from);
    connection.scanned = pending.size();
    return found == std::string_view::npos ? 0 : found + 3;
}

// The address a connection comes from, as its bytes (its port left out).
std::string PeerOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address).sin_addr;
        return std::string(reinterpret_cast<const char*>(&v4), sizeof(v4));
    }
    if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        return std::string(reinterpret_cast<const char*>(&v6), sizeof(v6));
    }
    return {};
}

void CloseConnection(ConnectionTracker& tracker, std::unique_ptr<ClientConnection> connection) {
    // Forgotten before its socket closes: the tracker never shuts down a number given out again.
    tracker.Closed(connection->socket);
    if (connection->handshaken && !connection->broken) {
        // Once, without waiting: a client that reads no more does not hold the thread.
        Tls::Shutdown(connection->ssl);
    }
    SSL_free(connection->ssl);
    if (connection->Sending()) {
        ::close(connection->sending.file);
    }
    // What arrived and was never read is dropped first: a close with unread bytes resets the
    // connection, and the client loses the answer it was just sent (a refusal among them).
    char dropped[ClientConnection::READ_PIECE];
    for (std::size_t total = 0; total < MAX_DROPPED_AT_CLOSE;) {
        const ssize_t got = ::recv(connection->socket, dropped, sizeof(dropped), MSG_DONTWAIT);
        if (got <= 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    ::close(connection->socket);
}

}  // namespace

ConnectionFront::ConnectionFront(int listenSocket, SSL_CTX* tls, ConnectionTracker& tracker, Limits limits,
                                 Serve serve)
    : m_listenSocket(listenSocket),
      m_tls(tls),
      m_tracker(tracker),
      m_limits{limits.maxHeadBytes, std::max<std::size_t>(limits.maxWorkers, 1), limits.keepAlive,
               limits.maxBodyBytes},
      // The front holds past the allowances at most what the workers could, had they read the bodies:
      // past it a body is read by its worker.
      m_bodyBudget(m_limits.maxWorkers *
                   std::min<std::size_t>(limits.maxBodyBytes, SIZE_MAX / m_limits.maxWorkers)),
      m_serve(std::move(serve)) {
    const int flags = ::fcntl(m_listenSocket, F_GETFL);
    bool made = flags >= 0 && ::fcntl(m_listenSocket, F_SETFL, flags | O_NONBLOCK) == 0;
    for (std::size_t index = 0; made && index < FRONT_THREADS; ++index) {
        auto& loop = *m_loops.emplace_back(std::make_unique<Loop>());
        loop.index = index;
        loop.epoll = ::epoll_create1(EPOLL_CLOEXEC);
        loop.wakeUp = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        epoll_event wakeUp{};
        wakeUp.events = EPOLLIN;
        wakeUp.data.fd = loop.wakeUp;
        made = loop.epoll >= 0 && loop.wakeUp >= 0 &&
               ::epoll_ctl(loop.epoll, EPOLL_CTL_ADD, loop.wakeUp, &wakeUp) == 0 && WatchListener(loop, true);
    }
    if (!made) {
        const int error = errno;
        for (const auto& loop : m_loops) {
            if (loop->epoll >= 0) {
                ::close(loop->epoll);
            }
            if (loop->wakeUp >= 0) {
                ::close(loop->wakeUp);
            }
        }
        throw Platform::IOException("the sample server cannot watch its connections: " +
                                    std::system_category().message(error));
    }
}

ConnectionFront::~ConnectionFront() {
    Stop();
    for (const auto& loop : m_loops) {
        ::close(loop->epoll);
        ::close(loop->wakeUp);
    }
}

void ConnectionFront::Start() {
    for (const auto& loop : m_loops) {
        loop->thread = std::thread([this, &loop = *loop] { Run(loop); });
    }
}

void ConnectionFront::Stop() {
    for (const auto& loop : m_loops) {
        if (loop->thread.joinable()) {
            {
                std::lock_guard lock(loop->returnMutex);
                loop->stopping = true;
            }
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = ::write(loop->wakeUp, &one, sizeof(one));
            loop->thread.join();
        }
    }
    {
        std::lock_guard lock(m_workMutex);
        m_workersStopping = true;
    }
    m_work.notify_all();
    // The front has ended: no worker is started any more.
    for (auto& worker : m_workers) {
        worker.join();
    }
    m_workers.clear();
    for (const auto& loop : m_loops) {
        std::vector<std::unique_ptr<ClientConnection>> returned;
        {
            std::lock_guard lock(loop->returnMutex);
            returned.swap(loop->returned);
        }
        for (auto& connection : returned) {
            CloseConnection(m_tracker, std::move(connection));
        }
    }
}

void ConnectionFront::Run(Loop& loop) {
    bool stopping = false;
    while (!stopping) {
        // Turns still to take: the events that came meanwhile are taken, not waited for.
        const int wait = !loop.turns.empty() ? 0
                         : loop.acceptPaused ? ACCEPT_RETRY_MILLISECONDS
                         : loop.held.empty() ? -1
                                             : IDLE_LOOK_MILLISECONDS;
        // Every event there is, so that a connection that just brought its bytes takes its address's
        // next turn, however many others brought theirs before.
        for (int batch = 0; batch < MAX_EVENT_BATCHES && TakeEvents(loop, batch == 0 ? wait : 0, stopping);
             ++batch) {
        }
        if (loop.acceptPaused) {
            loop.acceptPaused = false;
            WatchListener(loop, true);
        }
        TakeTurns(loop);
        EndIdle(loop);
    }
    for (auto& [socket, connection] : loop.held) {
        CloseConnection(m_tracker, std::move(connection));
    }
    loop.held.clear();
    loop.ready.clear();
    loop.turns.clear();
}

bool ConnectionFront::TakeEvents(Loop& loop, int wait, bool& stopping) {
    epoll_event events[EVENTS_AT_ONCE];
    const int count = ::epoll_wait(loop.epoll, events, EVENTS_AT_ONCE, wait);
    if (count < 0) {
        stopping = stopping || errno != EINTR;
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const int socket = events[i].data.fd;
        if (socket == m_listenSocket) {
            AcceptSome(loop);
        } else if (socket == loop.wakeUp) {
            std::uint64_t wakes = 0;
            [[maybe_unused]] const ssize_t got = ::read(loop.wakeUp, &wakes, sizeof(wakes));
            TakeReturned(loop);
            std::lock_guard lock(loop.returnMutex);
            stopping = stopping || loop.stopping;
        } else if (const auto held = loop.held.find(socket); held != loop.held.end()) {
            MarkReady(loop, *held->second);
        }
    }
    return count == EVENTS_AT_ONCE;
}

void ConnectionFront::MarkReady(Loop& loop, ClientConnection& connection) {
    if (connection.ready) {
        return;
    }
    connection.ready = true;
    std::deque<int>& waiting = loop.ready[connection.peer];
    if (waiting.empty()) {
        loop.turns.push_back(connection.peer);
    }
    waiting.push_back(connection.socket);
}

void ConnectionFront::TakeTurns(Loop& loop) {
    for (std::size_t taken = 0; taken < TURNS_BETWEEN_LOOKS && !loop.turns.empty();) {
        std::string peer = std::move(loop.turns.front());
        loop.turns.pop_front();
        const auto waiting = loop.ready.find(peer);
        const int socket = waiting->second.front();
        waiting->second.pop_front();
        if (waiting->second.empty()) {
            loop.ready.erase(waiting);
        } else {
            loop.turns.push_back(std::move(peer));
        }
        // A connection closed since it was marked left its number behind, which a newer one may hold:
        // only a connection still marked takes the turn.
        const auto held = loop.held.find(socket);
        if (held != loop.held.end() && held->second->ready) {
            held->second->ready = false;
            Advance(loop, held);
            ++taken;
        }
    }
}

void ConnectionFront::EndIdle(Loop& loop) {
    const ConnectionTracker::Clock::time_point now = m_tracker.Now();
    if (now - loop.idleLookedAt < std::chrono::milliseconds(IDLE_LOOK_MILLISECONDS)) {
        return;
    }
    loop.idleLookedAt = now;
    for (auto held = loop.held.begin(); held != loop.held.end();) {
        const auto next = std::next(held);
        ClientConnection& connection = *held->second;
        // Bytes that came since the events were taken are a next request, read at the next turn:
        // a request is never cut in its first bytes because its connection was idle before.
        pollfd arrived{connection.socket, POLLIN, 0};
        if (connection.idle && now - connection.idleSince > m_limits.keepAlive &&
            SSL_pending(connection.ssl) == 0 && ::poll(&arrived, 1, 0) == 0) {
            CloseConnection(m_tracker, Release(loop, held));
        }
        held = next;
    }
}

bool ConnectionFront::WatchListener(Loop& loop, bool watching) {
    // Each new connection wakes one of the threads, not all of them.
    epoll_event listener{};
    listener.events = EPOLLIN | EPOLLEXCLUSIVE;
    listener.data.fd = m_listenSocket;
    return ::epoll_ctl(loop.epoll, watching ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, m_listenSocket, &listener) == 0;
}

void ConnectionFront::AcceptSome(Loop& loop) {
    // A crowd connecting at once is taken in turns with the connections there are.
    for (int accepted = 0; accepted < EVENTS_AT_ONCE; ++accepted) {
        sockaddr_storage address{};
        socklen_t addressSize = sizeof(address);
        const int socket = ::accept4(m_listenSocket, reinterpret_cast<sockaddr*>(&address), &addressSize,
                                     SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The rest wait in the backlog until connections close; looked at again shortly
                // rather than at once, which would spin.
                WatchListener(loop, false);
                loop.acceptPaused = true;
            }
            return;
        }
        // A reply leaves in two writes (head and body): on a kept connection the second would wait
        // for the client's delayed acknowledgement of the first, some 40 ms a reply.
        const int yes = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
        auto connection = std::make_unique<ClientConnection>();
        connection->socket = socket;
        connection->peer = PeerOf(address);
        connection->loop = loop.index;
        m_tracker.Opened(socket, connection->peer);
        Hold(loop, std::move(connection));
    }
}

void ConnectionFront::Hold(Loop& loop, std::unique_ptr<ClientConnection> connection) {
    // Reported once, then looked at again only when its turn asks for it: a connection that waits
    // for its turn is not reported over and over meanwhile.
    epoll_event event{};
    event.events = EPOLLIN | EPOLLONESHOT;
    event.data.fd = connection->socket;
    connection->ready = false;
    if (::epoll_ctl(loop.epoll, EPOLL_CTL_ADD, connection->socket, &event) != 0) {
        CloseConnection(m_tracker, std::move(connection));
        return;
    }
    const int socket = connection->socket;
    // Bytes it brought already (a next request sent at once) need no event.
    ClientConnection& held = *loop.held.emplace(socket, std::move(connection)).first->second;
    if (held.Sending() || !held.pending.empty() || (held.ssl != nullptr && SSL_pending(held.ssl) > 0)) {
        MarkReady(loop, held);
    }
}

void ConnectionFront::Advance(Loop& loop, Held::iterator held) {
    ClientConnection& connection = *held->second;
    if (connection.Sending()) {
        Send(loop, held);
        return;
    }
    if (connection.ssl == nullptr && !BeginSession(connection)) {
        if (connection.broken) {
            CloseConnection(m_tracker, Release(loop, held));
        } else {
            Watch(loop, connection, false);
        }
        return;
    }
    int result = 1;
    int pieces = 0;
    if (!connection.handshaken) {
        result = Tls::Handshake(connection.ssl);
        connection.handshaken = result == 1;
    }
    while (result == 1) {
        if (connection.headEnd == 0) {
            const std::size_t headEnd = HeadEnd(connection);
            if (headEnd > m_limits.maxHeadBytes ||
                (headEnd == 0 && connection.pending.size() > m_limits.maxHeadBytes)) {
                // Closed unanswered: its head alone is more than a request may bring.
                CloseConnection(m_tracker, Release(loop, held));
                return;
            }
            if (headEnd > 0 && !BeginBody(connection, headEnd)) {
                connection.broken = true;
                CloseConnection(m_tracker, Release(loop, held));
                return;
            }
        }
        if (connection.headEnd > 0 && ReadyForWorker(connection)) {
            Enqueue(Release(loop, held));
            return;
        }
        if (pieces == PIECES_A_TURN) {
            // More may have come, in the session or the socket: looked at in its next turn.
            MarkReady(loop, connection);
            return;
        }
        ++pieces;
        char piece[ClientConnection::READ_PIECE];
        result = Tls::Read(connection.ssl, piece, sizeof(piece));
        if (result > 0) {
            connection.idle = false;
            m_tracker.Arrived(connection.socket);
            Take(connection, std::string_view(piece, static_cast<std::size_t>(result)));
            result = 1;
        }
    }
    const int error = SSL_get_error(connection.ssl, result);
    if (connection.AskedTooManyKeyUpdates()) {
        CloseConnection(m_tracker, Release(loop, held));
        return;
    }
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
        Watch(loop, connection, error == SSL_ERROR_WANT_WRITE);
        return;
    }
    if (error == SSL_ERROR_ZERO_RETURN && connection.headEnd > 0 &&
        connection.body.kind == RequestBody::Kind::ToEnd) {
        // A body without a length ends with the session, which the client closed in TLS: it is whole
        // (a connection merely cut is not).
        connection.ended = true;
        Enqueue(Release(loop, held));
        return;
    }
    // Ended by the client, by a TLS error, or shut down for its time.
    connection.broken = error != SSL_ERROR_ZERO_RETURN;
    CloseConnection(m_tracker, Release(loop, held));
}

void ConnectionFront::Send(Loop& loop, Held::iterator held) {
    ClientConnection& connection = *held->second;
    FileBody& body = connection.sending;
    for (int piece = 0; piece < PIECES_A_TURN; ++piece) {
        if (connection.outgoing.empty()) {
            if (body.offset == body.end) {
                break;
            }
            const auto size = static_cast<std::size_t>(
                std::min<std::uint64_t>(ClientConnection::READ_PIECE, body.end - body.offset));
            connection.outgoing.resize(size);
            const ssize_t got =
                ::pread(body.file, connection.outgoing.data(), size, static_cast<off_t>(body.offset));
            if (got <= 0) {
                // The file ended before the length its head gave: the answer cannot be whole.
                connection.broken = true;
                CloseConnection(m_tracker, Release(loop, held));
                return;
            }
            connection.outgoing.resize(static_cast<std::size_t>(got));
            if (body.changedAt >= body.offset && body.changedAt - body.offset < connection.outgoing.size()) {
                char& changed = connection.outgoing[static_cast<std::size_t>(body.changedAt - body.offset)];
                changed = static_cast<char>(changed ^ 0x5A);
            }
            body.offset += connection.outgoing.size();
        }
        // A write that has to wait is tried again with the same bytes, as TLS asks.
        const int sent = Tls::Write(connection.ssl, connection.outgoing.data(),
                                    static_cast<int>(connection.outgoing.size()));
        if (sent > 0) {
            connection.outgoing.clear();
            m_tracker.Wrote(connection.socket, BIO_number_written(SSL_get_wbio(connection.ssl)));
            continue;
        }
        const int error = SSL_get_error(connection.ssl, sent);
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
            Watch(loop, connection, error == SSL_ERROR_WANT_WRITE);
            return;
        }
        connection.broken = true;
        CloseConnection(m_tracker, Release(loop, held));
        return;
    }
    if (!connection.outgoing.empty() || body.offset < body.end) {
        MarkReady(loop, connection);
        return;
    }
    // Sent whole: the connection's buffers are let go and its idle time counts from now.
    ::close(body.file);
    body = {};
    std::string().swap(connection.outgoing);
    connection.idleSince = m_tracker.Now();
    m_tracker.Answered(connection.socket);
    if (connection.closeAfterSending) {
        CloseConnection(m_tracker, Release(loop, held));
        return;
    }
    connection.idle = connection.pending.empty();
    MarkReady(loop, connection);
}

bool ConnectionFront::BeginSession(ClientConnection& connection) {
    // A TLS session costs some 50 KB once its handshake has begun (its handshake and record buffers):
    // it is begun only when the client has sent something, so that a crowd that connects and sends
    // nothing costs little more than its sockets.
    char first = 0;
    const ssize_t got = ::recv(connection.socket, &first, 1, MSG_PEEK | MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return false;
    }
    SSL* ssl = got > 0 ? SSL_new(m_tls) : nullptr;
    if (ssl == nullptr || SSL_set_fd(ssl, connection.socket) != 1) {
        SSL_free(ssl);
        // Ended before its first byte, or no session could be had for it.
        connection.broken = true;
        return false;
    }
    SSL_set_accept_state(ssl);
    // A read that met a message of the session's own (a key update) returns, as one that waits for
    // bytes does, instead of going on to the next: a client sending nothing else would otherwise hold
    // the read, and its thread, for as long as it sends them.
    SSL_clear_mode(ssl, SSL_MODE_AUTO_RETRY);
    SSL_set_msg_callback(ssl, CountKeyUpdates);
    SSL_set_msg_callback_arg(ssl, &connection);
    connection.ssl = ssl;
    return true;
}

void ConnectionFront::Take(ClientConnection& connection, std::string_view bytes) {
    if (connection.headEnd > 0 && connection.framing && !connection.framingBroken) {
        connection.framingBroken = !connection.framing->Take(bytes);
    }
    if (connection.headEnd > 0 && connection.pastBound) {
        connection.dropped += bytes.size();
    } else {
        connection.pending.append(bytes);
    }
}

namespace {

// Whether a body within the bound has come whole.
bool BodyWhole(const ClientConnection& connection) {
    switch (connection.body.kind) {
        case RequestBody::Kind::None:
            return true;
        case RequestBody::Kind::Length:
            return connection.pending.size() - connection.headEnd >= connection.body.length;
        case RequestBody::Kind::Chunked:
            return connection.framingBroken || connection.framing->Done();
        case RequestBody::Kind::ToEnd:
            return connection.ended;
    }
    return true;
}

}  // namespace

bool ConnectionFront::BeginBody(ClientConnection& connection, std::size_t headEnd) {
    connection.headEnd = headEnd;
    connection.body = RequestBody::Of(std::string_view(connection.pending).substr(0, headEnd));
    if (connection.body.kind == RequestBody::Kind::Chunked) {
        connection.framing.emplace();
        connection.framingBroken =
            !connection.framing->Take(std::string_view(connection.pending).substr(headEnd));
    }
    if (connection.body.kind == RequestBody::Kind::Length && connection.body.length > m_limits.maxBodyBytes) {
        DropBody(connection);
        if (connection.body.expectContinue) {
            // It waits to be told to go on, and is refused at once instead: none of its body comes.
            connection.continued = true;
            connection.dropped = connection.body.length;
        }
        return true;
    }
    if (connection.body.expectContinue && !BodyWhole(connection)) {
        // Told here, where its body is read: a worker would tell it only once it held the connection.
        // The interim answer is a few bytes to a client that sends nothing while it waits for them; a
        // session that cannot take them at once is not one to wait for.
        const int sent = Tls::Write(connection.ssl, ClientConnection::CONTINUE.data(),
                                    static_cast<int>(ClientConnection::CONTINUE.size()));
        if (sent != static_cast<int>(ClientConnection::CONTINUE.size())) {
            return false;
        }
        connection.continued = true;
    }
    return true;
}

void ConnectionFront::DropBody(ClientConnection& connection) {
    connection.pastBound = true;
    connection.dropped += connection.pending.size() - connection.headEnd;
    connection.pending.resize(connection.headEnd);
    connection.pending.shrink_to_fit();
    m_budgetUsed -= connection.budgeted;
    connection.budgeted = 0;
}

bool ConnectionFront::ReadyForWorker(ClientConnection& connection) {
    using Kind = RequestBody::Kind;
    if (!connection.pastBound) {
        if (BodyWhole(connection)) {
            return true;
        }
        const bool past = (connection.body.kind == Kind::Chunked &&
                           connection.framing->DataBytes() > m_limits.maxBodyBytes) ||
                          (connection.body.kind == Kind::ToEnd &&
                           connection.pending.size() - connection.headEnd > m_limits.maxBodyBytes);
        if (past) {
            DropBody(connection);
        } else {
            // Read by its worker once the front holds what it may.
            return !Budget(connection);
        }
    }
    const bool bodyOver =
        (connection.body.kind == Kind::Length && connection.dropped >= connection.body.length) ||
        (connection.body.kind == Kind::Chunked && (connection.framingBroken || connection.framing->Done()));
    return bodyOver || connection.dropped >= MAX_DROPPED_BODY;
}

bool ConnectionFront::Budget(ClientConnection& connection) {
    const std::size_t kept = connection.pending.size() - connection.headEnd;
    const std::size_t over = kept > BODY_ALLOWANCE ? kept - BODY_ALLOWANCE : 0;
    if (over <= connection.budgeted) {
        return true;
    }
    const std::size_t more = over - connection.budgeted;
    if (m_budgetUsed.fetch_add(more) + more > m_bodyBudget) {
        m_budgetUsed -= more;
        return false;
    }
    connection.budgeted = over;
    return true;
}

void ConnectionFront::Watch(Loop& loop, ClientConnection& connection, bool forWriting) {
    epoll_event event{};
    event.events = (forWriting ? EPOLLOUT : EPOLLIN) | EPOLLONESHOT;
    event.data.fd = connection.socket;
    ::epoll_ctl(loop.epoll, EPOLL_CTL_MOD, connection.socket, &event);
}

std::unique_ptr<ClientConnection> ConnectionFront::Release(Loop& loop, Held::iterator held) {
    std::unique_ptr<ClientConnection> connection = std::move(held->second);
    loop.held.erase(held);
    ::epoll_ctl(loop.epoll, EPOLL_CTL_DEL, connection->socket, nullptr);
    // Its body is the worker's from here on, or nobody's.
    m_budgetUsed -= connection->budgeted;
    connection->budgeted = 0;
    return connection;
}

void ConnectionFront::TakeReturned(Loop& loop) {
    std::vector<std::unique_ptr<ClientConnection>> returned;
    bool stopping = false;
    {
        std::lock_guard lock(loop.returnMutex);
        returned.swap(loop.returned);
        stopping = loop.stopping;
    }
    for (auto& connection : returned) {
        if (stopping) {
            CloseConnection(m_tracker, std::move(connection));
        } else {
            // Bytes it brought with its last request already begin its next one. Its idle time
            // counts from its answer, stamped by the worker, or once the front sent its body.
            connection->idle = !connection->Sending() && connection->pending.empty();
            if (connection->Sending()) {
                m_tracker.Writing(connection->socket, BIO_number_written(SSL_get_wbio(connection->ssl)),
                                  connection->sending.end - connection->sending.offset);
            } else if (!connection->idle) {
                m_tracker.Arrived(connection->socket);
            }
            Hold(loop, std::move(connection));
        }
    }
}

void ConnectionFront::Enqueue(std::unique_ptr<ClientConnection> connection) {
    std::unique_lock lock(m_workMutex);
    m_tracker.Queued(connection->socket);
    m_queue.push_back(std::move(connection));
    if (m_idleWorkers < m_queue.size() && m_workers.size() < m_limits.maxWorkers) {
        try {
            m_workers.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            // Out of threads: the head waits for one of the workers there are.
        }
    }
    if (m_workers.empty()) {
        // Not one worker could be had: nobody would ever answer it.
        std::unique_ptr<ClientConnection> unanswered = std::move(m_queue.back());
        m_queue.pop_back();
        lock.unlock();
        m_tracker.Dequeued();
        CloseConnection(m_tracker, std::move(unanswered));
        return;
    }
    m_work.notify_one();
}

void ConnectionFront::Work() {
    for (;;) {
        std::unique_ptr<ClientConnection> next;
        {
            std::unique_lock lock(m_workMutex);
            ++m_idleWorkers;
            m_work.wait(lock, [this] { return m_workersStopping || !m_queue.empty(); });
            --m_idleWorkers;
            if (m_queue.empty()) {
                return;
            }
            next = std::move(m_queue.front());
            m_queue.pop_front();
        }
        m_tracker.Dequeued();
        bool reusable = false;
        try {
            reusable = m_serve(*next);
        } catch (...) {
            // What the connection carried is out of step: it is closed, the worker goes on.
            next->broken = true;
        }
        if (reusable) {
            Return(std::move(next));
        } else {
            CloseConnection(m_tracker, std::move(next));
        }
    }
}

void ConnectionFront::Return(std::unique_ptr<ClientConnection> connection) {
    Loop& loop = *m_loops[connection->loop];
    {
        std::lock_guard lock(loop.returnMutex);
        if (!loop.stopping) {
            loop.returned.push_back(std::move(connection));
        }
    }
    if (connection) {
        CloseConnection(m_tracker, std::move(connection));
        return;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(loop.wakeUp, &one, sizeof(one));
}

}  // namespace VRDA::DevTools::SampleServer
