#pragma once

#include <cstdint>
#include <string>

struct sockaddr_in;

namespace KestroFramework::Connections::Udp {

// An IPv4 address in dotted form and a port.
struct IPEndPoint {
    std::string address;
    std::uint16_t port = 0;

    bool operator==(const IPEndPoint&) const = default;

    // Throws ArgumentException for an address that is not dotted IPv4.
    sockaddr_in ToSockAddr() const;
    static IPEndPoint FromSockAddr(const sockaddr_in& address);
};

}  // namespace KestroFramework::Connections::Udp
