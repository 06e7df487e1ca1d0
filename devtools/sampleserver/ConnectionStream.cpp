#include "devtools/sampleserver/ConnectionStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace VRDA::DevTools::SampleServer {
namespace {

// SSL_write takes an int.
constexpr std::size_t MAX_WRITE = 1u << 30;

thread_local ConnectionStream* t_stream = nullptr;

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

bool ChunkedFraming::Take(std::string_view bytes) {
    while (!bytes.empty() && m_part != Part::Done) {
        if (m_part == Part::Data) {
            const auto taken = static_cast<std::size_t>(std::min<std::uint64_t>(m_dataLeft, bytes.size()));
            m_dataLeft -= taken;
            bytes.remove_prefix(taken);
            if (m_dataLeft == 0) {
                m_part = Part::DataEnd;
            }
            continue;
        }
        const std::size_t lineEnd = bytes.find('\n');
        const std::size_t length = lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1;
        if (m_line.size() + length > MAX_LINE_BYTES) {
            return false;
        }
        m_line.append(bytes.substr(0, length));
        bytes.remove_prefix(length);
        if (lineEnd == std::string_view::npos) {
            break;
        }
        // Each line read as httplib reads it, so that the two agree on where the body ends.
        if (m_part == Part::Size) {
            char* end = nullptr;
            const unsigned long size = std::strtoul(m_line.c_str(), &end, 16);
            if (end == m_line.c_str() || size == ULONG_MAX) {
                m_part = Part::Done;
            } else if (size == 0) {
                m_part = Part::Last;
            } else {
                m_dataLeft = size;
                m_part = Part::Data;
            }
        } else if (m_part == Part::DataEnd) {
            m_part = m_line == "\r\n" ? Part::Size : Part::Done;
        } else {
            m_part = Part::Done;
        }
        m_line.clear();
    }
    return true;
}

ConnectionStream::ConnectionStream(ClientConnection& connection, std::chrono::milliseconds readWait,
                                   std::chrono::milliseconds writeWait)
    : m_connection(connection), m_readWait(readWait), m_writeWait(writeWait), m_outer(t_stream) {
    t_stream = this;
}

ConnectionStream::~ConnectionStream() {
    t_stream = m_outer;
    m_connection.pending.erase(0, m_taken);
    m_connection.scanned = 0;
}

ConnectionStream* ConnectionStream::OnThisThread() {
    return t_stream;
}

void ConnectionStream::WatchChunkedFraming() {
    m_framing.emplace();
}

bool ConnectionStream::is_readable() const {
    return m_taken < m_connection.pending.size() || SSL_pending(m_connection.ssl) > 0 ||
           WaitFor(SSL_ERROR_WANT_READ);
}

bool ConnectionStream::is_writable() const {
    return WaitFor(SSL_ERROR_WANT_WRITE);
}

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
    const int length = static_cast<int>(std::min(size, MAX_WRITE));
    for (;;) {
        const int sent = SSL_write(m_connection.ssl, ptr, length);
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
    char piece[ClientConnection::READ_PIECE];
    for (;;) {
        const int got = SSL_read(m_connection.ssl, piece, sizeof(piece));
        if (got > 0) {
            m_connection.pending.append(piece, static_cast<std::size_t>(got));
            return true;
        }
        const int error = SSL_get_error(m_connection.ssl, got);
        if ((error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) && WaitFor(error)) {
            continue;
        }
        // The client ended the session, it broke, or it brought nothing for a whole wait: no other
        // request follows on it.
        m_failed = true;
        m_connection.broken = error != SSL_ERROR_ZERO_RETURN;
        return false;
    }
}

bool ConnectionStream::WaitFor(int sslError) const {
    const bool writing = sslError == SSL_ERROR_WANT_WRITE;
    pollfd wait{m_connection.socket, static_cast<short>(writing ? POLLOUT : POLLIN), 0};
    const auto timeout = writing ? m_writeWait : m_readWait;
    int ready = 0;
    do {
        ready = ::poll(&wait, 1, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

}  // namespace VRDA::DevTools::SampleServer
