/*
 * Binds a socket to a loopback port the system picks and keeps it open until destruction, so the
 * port number stays reserved for the object's whole life.
 */
#include "tests/support/net/HeldPort.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/Exceptions.h"

namespace VRDA::Tests::Support {

HeldPort::HeldPort() : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int yes = 1;
    // The port stays zero here, which asks bind for a free one; getsockname then writes the chosen
    // port back into address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_socket < 0 || ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // A throwing constructor never reaches the destructor, so the descriptor is closed here.
        if (m_socket >= 0)
            ::close(m_socket);
        throw Platform::IOException("no loopback port to hold");
    }
    m_port = ntohs(address.sin_port);
}

HeldPort::~HeldPort() {
    ::close(m_socket);
}

}  // namespace VRDA::Tests::Support
