#include "framework/Connections/Udp/DatagramSocket.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Exceptions.h"

namespace KestroFramework::Connections::Udp {

std::string SocketError(const char* call) {
    return std::string(call) + ": " + std::strerror(errno);
}

namespace {
[[noreturn]] void Fail(const char* call) {
    throw Platform::IOException(SocketError(call));
}
}  // namespace

DatagramSocket::DatagramSocket() {
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        Fail("socket");
    }
    const int on = 1;
    if (::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0) {
        const std::string reason = SocketError("setsockopt");
        Close();
        throw Platform::IOException(reason);
    }
}

DatagramSocket::~DatagramSocket() {
    Close();
}

void DatagramSocket::Bind(const IPEndPoint& local) {
    const sockaddr_in address = local.ToSockAddr();
    if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        Fail("bind");
    }
}

void DatagramSocket::Connect(const IPEndPoint& peer) {
    const sockaddr_in address = peer.ToSockAddr();
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        Fail("connect");
    }
}

IPEndPoint DatagramSocket::LocalEndPoint() const {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    if (::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        Fail("getsockname");
    }
    return IPEndPoint::FromSockAddr(address);
}

int DatagramSocket::SendTo(std::span<const std::uint8_t> data, const IPEndPoint& peer) {
    const sockaddr_in address = peer.ToSockAddr();
    const ssize_t sent = ::sendto(m_fd, data.data(), data.size(), MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    if (sent < 0) {
        Fail("sendto");
    }
    return static_cast<int>(sent);
}

int DatagramSocket::Send(std::span<const std::uint8_t> data) {
    const ssize_t sent = ::send(m_fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent < 0) {
        Fail("send");
    }
    return static_cast<int>(sent);
}

void DatagramSocket::Close() noexcept {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

}  // namespace KestroFramework::Connections::Udp
