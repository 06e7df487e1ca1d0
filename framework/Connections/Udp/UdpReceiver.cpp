#include "framework/Connections/Udp/UdpReceiver.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace KestroFramework::Connections::Udp {

namespace {
// The largest IPv4 datagram payload.
constexpr std::size_t MAX_DATAGRAM = 65507;
}  // namespace

UdpReceiver::UdpReceiver(const std::string& targetAddress, std::uint16_t port, Receiver receiver,
                         std::optional<IPEndPoint> remoteEndPoint)
    : remoteEndPoint(std::move(remoteEndPoint)) {
    IPEndPoint endPoint{targetAddress, port};
    endPoint.ToSockAddr();  // refuses a target that is not IPv4 before anything is bound
    udp.Bind({"0.0.0.0", port});
    m_localPort = udp.LocalEndPoint().port;
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wake < 0) {
        throw Platform::IOException(SocketError("eventfd"));
    }
    ContinueReceive(std::move(receiver), std::move(endPoint));
}

UdpReceiver::~UdpReceiver() {
    Close();
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id()) {
            m_thread.detach();
        } else {
            m_thread.join();
        }
    }
    if (m_wake >= 0) {
        ::close(m_wake);
    }
}

void UdpReceiver::ContinueReceive(Receiver receiver, IPEndPoint endPoint) {
    // Held while the thread handle is stored: a receiver that closes from its first datagram reads it.
    std::lock_guard lock(lockObj);
    m_thread = std::thread([this, receiver = std::move(receiver), endPoint = std::move(endPoint)]() mutable {
        for (;;) {
            std::array<pollfd, 2> waits{{{udp.Descriptor(), POLLIN, 0}, {m_wake, POLLIN, 0}}};
            if (::poll(waits.data(), waits.size(), -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                Platform::Log::Warning("rec e:" + SocketError("poll"));
                return;
            }
            if ((waits[1].revents & POLLIN) != 0) {
                return;
            }
            if (!ReceiveStep(receiver, endPoint)) {
                break;
            }
        }
        // A Close from inside receiver could not close the socket under this thread's feet.
        std::lock_guard lock(lockObj);
        if (closed) {
            udp.Close();
        }
    });
}

bool UdpReceiver::ReceiveStep(const Receiver& receiver, const IPEndPoint& target) {
    std::lock_guard lock(lockObj);
    if (closed) {
        return false;
    }
    try {
        std::vector<std::uint8_t> buffer(MAX_DATAGRAM);
        sockaddr_in sender{};
        socklen_t senderLength = sizeof(sender);
        const ssize_t received = ::recvfrom(udp.Descriptor(), buffer.data(), buffer.size(), MSG_DONTWAIT,
                                            reinterpret_cast<sockaddr*>(&sender), &senderLength);
        if (received < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                return true;
            }
            throw Platform::IOException(SocketError("recvfrom"));
        }
        const sockaddr_in wanted = target.ToSockAddr();
        const bool fromTarget =
            wanted.sin_addr.s_addr == htonl(INADDR_ANY) || wanted.sin_addr.s_addr == sender.sin_addr.s_addr;
        // An empty datagram carries nothing to deliver; it does not end receiving.
        if (!fromTarget || received == 0) {
            return true;
        }
        buffer.resize(static_cast<std::size_t>(received));
        if (receiver) {
            receiver(buffer);
        }
        return !closed;
    } catch (const std::exception& error) {
        Platform::Log::Warning(std::string("rec e:") + error.what());
        return false;
    }
}

int UdpReceiver::Send(const std::vector<std::uint8_t>& data) {
    std::lock_guard lock(lockObj);
    if (closed || !remoteEndPoint) {
        return 0;
    }
    return udp.SendTo(data, *remoteEndPoint);
}

void UdpReceiver::Close() {
    {
        std::lock_guard lock(lockObj);
        if (closed) {
            return;
        }
        closed = true;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof(one));
    // Called from receiver itself, the thread is still inside its step: it stops right after and
    // closes the socket on its way out.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) {
        m_thread.join();
        udp.Close();
    }
}

}  // namespace KestroFramework::Connections::Udp
