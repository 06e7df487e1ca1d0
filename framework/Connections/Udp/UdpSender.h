#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/Connections/Udp/DatagramSocket.h"

namespace KestroFramework::Connections::Udp {

// Sends datagrams to one peer from an unbound (ephemeral) local port.
class UdpSender {
public:
    // Throws IOException when the socket cannot be made or connected, ArgumentException for a target
    // that is not dotted IPv4.
    UdpSender(const std::string& targetAddress, std::uint16_t port);
    ~UdpSender();
    UdpSender(const UdpSender&) = delete;
    UdpSender& operator=(const UdpSender&) = delete;

    // The bytes sent; throws IOException when the send fails or the sender is closed.
    int SendSync(const std::vector<std::uint8_t>& data);
    // Sends on the thread pool and calls sended there with the bytes sent. A send that cannot start or
    // fails is logged ("udp send err:") and calls nothing.
    void Send(std::vector<std::uint8_t> data, std::function<void(int)> sended = nullptr);
    // A second call does nothing; a send still running on the pool finishes first.
    void Close();

private:
    struct Shared {
        DatagramSocket udp;
        std::mutex lockObj;
        bool closed = false;
    };
    // Shared with sends still on the pool, so they outlive neither the socket nor the flag.
    std::shared_ptr<Shared> m_shared;
};

}  // namespace KestroFramework::Connections::Udp
