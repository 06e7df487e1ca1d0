/*
 * Lets httplib read one request and write its answer as if the connection blocked, over a TLS
 * session that may ask to be called again once the socket is ready. Reads are served from the
 * connection's pending bytes, and the session is read only when those are used up; writes go to
 * the session directly. A call that cannot go on waits in poll and is tried again. A failure on
 * either side ends the connection's reuse, while only a broken session stops the answer from being
 * written. Destroying the stream resets the connection's request state, so it must happen before
 * the next request is read.
 */
#include "devtools/sampleserver/ConnectionStream.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "devtools/sampleserver/ConnectionTracker.h"
#include "devtools/sampleserver/TlsCalls.h"

namespace VRDA::DevTools::SampleServer {
namespace {

// SSL_write takes an int.
constexpr std::size_t MAX_WRITE = 1u << 30;

thread_local ConnectionStream* t_stream = nullptr;

// On failure neither ip nor port is written, so the callers below, which drop the result, leave
// their arguments as they were.
bool Endpoint(int socket, bool remote, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof(address);
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if ((remote ? ::getpeername(socket, any, &size) : ::getsockname(socket, any, &size)) != 0) {
        return false;
    }
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof(text));
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof(text));
        port = ntohs(v6->sin6_port);
    } else {
        return false;
    }
    ip = text;
    return true;
}

}  // namespace

// m_outer takes the thread's current stream before the body replaces it, so nested streams must
// end in reverse order, on the thread that made them.
ConnectionStream::ConnectionStream(ClientConnection& connection, ConnectionTracker& tracker,
                                   std::chrono::milliseconds readWait)
    : m_connection(connection), m_tracker(tracker), m_readWait(readWait), m_outer(t_stream) {
    t_stream = this;
}

ConnectionStream::~ConnectionStream() {
    t_stream = m_outer;
    // With 500 bytes pending and 420 taken, the last 80 move to the front as the start of the next
    // request.
    m_connection.pending.erase(0, m_taken);
    if (m_connection.pending.empty()) {
        // A large body's room is not kept for the connection's idle time.
        std::string().swap(m_connection.pending);
    }
    // The offsets kept for the old head no longer fit pending after the erase. A file set for
    // sending is not reset, so it outlives the stream.
    m_connection.NextRequest();
}

ConnectionStream* ConnectionStream::OnThisThread() {
    return t_stream;
}

// Only bytes read after this call are checked, so it must come after the head is read and before
// any of the body.
void ConnectionStream::WatchChunkedFraming() {
    m_framing.emplace();
}

std::optional<std::uint64_t> ConnectionStream::SendFileAfterAnswer(const std::filesystem::path& file,
                                                                   std::optional<std::uint64_t> changedAt) {
    const int opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (opened < 0 || ::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (opened >= 0) {
            ::close(opened);
        }
        return std::nullopt;
    }
    // A file set earlier for this answer would lose its only descriptor when it is overwritten
    // below.
    if (m_connection.Sending()) {
        ::close(m_connection.sending.file);
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    m_connection.sending = FileBody{opened, 0, size, changedAt.value_or(UINT64_MAX)};
    return size;
}

bool ConnectionStream::is_readable() const {
    // Bytes the session has already decrypted do not show in poll, so they are looked for before
    // waiting.
    return m_taken < m_connection.pending.size() || SSL_pending(m_connection.ssl) > 0 ||
           WaitFor(SSL_ERROR_WANT_READ);
}

bool ConnectionStream::is_writable() const {
    return WaitFor(SSL_ERROR_WANT_WRITE);
}

// Gives 0 once when the session ends cleanly or the body was dropped; m_failed makes each later
// read give -1.
ssize_t ConnectionStream::read(char* ptr, size_t size) {
    if (m_failed) {
        return -1;
    }
    std::string& pending = m_connection.pending;
    if (m_taken == pending.size()) {
        pending.clear();
        m_taken = 0;
        if (!Fill()) {
            return m_connection.broken ? -1 : 0;
        }
    }
    const std::size_t count = std::min(size, pending.size() - m_taken);
    // Checked before the copy: a piece that breaks the framing is neither handed out nor counted
    // as taken.
    if (m_framing && !m_framing->Take(std::string_view(pending).substr(m_taken, count))) {
        m_failed = true;
        return -1;
    }
    std::memcpy(ptr, pending.data() + m_taken, count);
    m_taken += count;
    return static_cast<ssize_t>(count);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    // A request read wrong is still answered, unless the session itself broke.
    if (m_connection.broken) {
        return -1;
    }
    if (size == 0) {
        return 0;
    }
    // The front sent the interim answer while the body came: httplib's own would be a second one.
    if (m_connection.continued) {
        // Cleared by the first write that is not empty, whatever it holds, so no later write is
        // compared. A swallowed one is not told to the tracker.
        m_connection.continued = false;
        if (std::string_view(ptr, size) == ClientConnection::CONTINUE) {
            return static_cast<ssize_t>(size);
        }
    }
    const int length = static_cast<int>(std::min(size, MAX_WRITE));
    // Told once, outside the loop, so that retries do not add the same length to the answer again.
    m_tracker.Writing(m_connection.socket, BIO_number_written(SSL_get_wbio(m_connection.ssl)),
                      static_cast<std::uint64_t>(length));
    for (;;) {
        // OpenSSL wants a retried write to repeat the same buffer and length, so neither changes
        // in the loop.
        const int sent = Tls::Write(m_connection.ssl, ptr, length);
        if (sent > 0) {
            return sent;
        }
        const int error = SSL_get_error(m_connection.ssl, sent);
        if ((error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) && WaitFor(error)) {
            continue;
        }
        m_failed = true;
        m_connection.broken = true;
        return -1;
    }
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    Endpoint(m_connection.socket, true, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    Endpoint(m_connection.socket, false, ip, port);
}

bool ConnectionStream::Fill() {
    // The session ended after the body, or the body was dropped: nothing more of it is read.
    if (m_connection.ended || m_connection.pastBound) {
        m_failed = true;
        return false;
    }
    char piece[ClientConnection::READ_PIECE];
    for (;;) {
        const int got = Tls::Read(m_connection.ssl, piece, sizeof(piece));
        if (got > 0) {
            m_connection.pending.append(piece, static_cast<std::size_t>(got));
            return true;
        }
        const int error = SSL_get_error(m_connection.ssl, got);
        // Looked at before waiting, since a read that met only a key update may just ask to be
        // repeated. The 33rd update ends the connection.
        if (m_connection.AskedTooManyKeyUpdates()) {
            m_failed = true;
            m_connection.broken = true;
            return false;
        }
        if ((error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) && WaitFor(error)) {
            continue;
        }
        // The client ended the session, it broke, or it brought nothing for a whole wait: no other
        // request follows on it.
        m_failed = true;
        // After a clean end the answer can still be written. A wait that ran out still carries its
        // want-read error, so it counts as broken.
        m_connection.broken = error != SSL_ERROR_ZERO_RETURN;
        return false;
    }
}

bool ConnectionStream::WaitFor(int sslError) const {
    const bool writing = sslError == SSL_ERROR_WANT_WRITE;
    pollfd wait{m_connection.socket, static_cast<short>(writing ? POLLOUT : POLLIN), 0};
    // A write waits for as long as the tracker keeps the connection: it shuts the socket down once
    // the client takes too little of the answer too slowly, weighing what it took against all that
    // was written.
    if (writing) {
        m_tracker.Wrote(m_connection.socket, BIO_number_written(SSL_get_wbio(m_connection.ssl)));
    }
    int ready = 0;
    do {
        ready = ::poll(&wait, 1, writing ? -1 : static_cast<int>(m_readWait.count()));
    } while (ready < 0 && errno == EINTR);
    // An error or hang-up also counts as ready: the repeated TLS call then meets it, which is how
    // a write waiting without a time limit ends after the tracker's shutdown.
    return ready > 0;
}

}  // namespace VRDA::DevTools::SampleServer
