#include "framework/Connections/Udp/IPEndPoint.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <array>

#include "platform/core/Exceptions.h"

namespace KestroFramework::Connections::Udp {

sockaddr_in IPEndPoint::ToSockAddr() const {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &result.sin_addr) != 1) {
        throw Platform::ArgumentException("not an IPv4 address: " + address);
    }
    return result;
}

IPEndPoint IPEndPoint::FromSockAddr(const sockaddr_in& address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
    return {text.data(), ntohs(address.sin_port)};
}

}  // namespace KestroFramework::Connections::Udp
