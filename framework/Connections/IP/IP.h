#pragma once

#include <functional>
#include <string>

#include "platform/core/Setting.h"

namespace KestroFramework::Connections::IP {

// The device's own IPv4 address on the network that leads to the internet.
class IP {
public:
    IP() = delete;

    // The address a datagram socket is connected to so that the system picks the route, and with it
    // the local interface. Connecting a datagram socket sends nothing, so the address is never
    // contacted; any address behind the default route serves (this one is a documentation address).
    static constexpr Platform::Setting<std::string> ROUTE_PROBE_ADDRESS{"framework.ip_route_probe_address",
                                                                        "192.0.2.1"};
    static constexpr int ROUTE_PROBE_PORT = 65530;

    // Dotted IPv4. Throws IOException when there is no route (after the socket is closed).
    static std::string LocalIPAddressSync();
    // The same on the thread pool; onDone is called there. A lookup that fails is logged and calls
    // nothing.
    static void LocalIPAddress(std::function<void(const std::string&)> onDone);
};

}  // namespace KestroFramework::Connections::IP
