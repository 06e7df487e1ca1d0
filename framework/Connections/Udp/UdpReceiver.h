#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Connections/Udp/DatagramSocket.h"
#include "framework/Connections/Udp/IPEndPoint.h"

namespace KestroFramework::Connections::Udp {

// Receives datagrams on a port, on a thread of its own, and can answer one fixed peer. Only
// datagrams from the target address are delivered (from anyone when the target is "0.0.0.0"); an
// empty datagram is skipped. receiver runs on the receiving thread with the lock held, so Close from
// another thread waits for it; it may call Send or Close itself, but must not destroy the receiver.
// Any other receive error is logged ("rec e:") and ends receiving for good.
class UdpReceiver {
public:
    using Receiver = std::function<void(const std::vector<std::uint8_t>&)>;

    // Binds the any-address on port (0 picks a free one, see LocalPort) and starts receiving. Throws
    // IOException when the socket cannot be made or bound, ArgumentException for a target that is not
    // dotted IPv4.
    UdpReceiver(const std::string& targetAddress, std::uint16_t port, Receiver receiver,
                std::optional<IPEndPoint> remoteEndPoint = std::nullopt);
    ~UdpReceiver();
    UdpReceiver(const UdpReceiver&) = delete;
    UdpReceiver& operator=(const UdpReceiver&) = delete;

    // 0 when closed or when no remote end point was given; else the bytes sent to it.
    int Send(const std::vector<std::uint8_t>& data);
    // Ends receiving and closes the socket; a second call does nothing.
    void Close();

    std::uint16_t LocalPort() const noexcept { return m_localPort; }

private:
    void ContinueReceive(Receiver receiver, IPEndPoint endPoint);
    // One datagram is waiting: takes it under the lock; false when receiving must stop.
    bool ReceiveStep(const Receiver& receiver, const IPEndPoint& target);

    DatagramSocket udp;
    std::optional<IPEndPoint> remoteEndPoint;
    std::recursive_mutex lockObj;
    bool closed = false;

    std::uint16_t m_localPort = 0;
    // Written by Close to wake the receiving thread out of its wait.
    int m_wake = -1;
    std::thread m_thread;
};

}  // namespace KestroFramework::Connections::Udp
