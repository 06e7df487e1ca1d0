#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/Connections/Udp/IPEndPoint.h"

namespace KestroFramework::Connections::Udp {

// One IPv4 datagram socket with the address-reuse option set, closed with the object. Errors of the
// system calls throw IOException with the call's name and the system's reason.
class DatagramSocket {
public:
    DatagramSocket();
    ~DatagramSocket();
    DatagramSocket(const DatagramSocket&) = delete;
    DatagramSocket& operator=(const DatagramSocket&) = delete;

    int Descriptor() const noexcept { return m_fd; }
    void Bind(const IPEndPoint& local);
    void Connect(const IPEndPoint& peer);
    IPEndPoint LocalEndPoint() const;
    // The whole of data as one datagram; answers the bytes sent.
    int SendTo(std::span<const std::uint8_t> data, const IPEndPoint& peer);
    int Send(std::span<const std::uint8_t> data);
    void Close() noexcept;

private:
    int m_fd = -1;
};

// "call: reason" for errno.
std::string SocketError(const char* call);

}  // namespace KestroFramework::Connections::Udp
