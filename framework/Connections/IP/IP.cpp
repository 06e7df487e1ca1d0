#include "framework/Connections/IP/IP.h"

#include "framework/Connections/Udp/DatagramSocket.h"
#include "platform/async/TaskScheduler.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace KestroFramework::Connections::IP {

std::string IP::LocalIPAddressSync() {
    Udp::DatagramSocket socket;
    socket.Connect({Platform::Settings::Instance().Get(ROUTE_PROBE_ADDRESS),
                    static_cast<std::uint16_t>(ROUTE_PROBE_PORT)});
    return socket.LocalEndPoint().address;
}

void IP::LocalIPAddress(std::function<void(const std::string&)> onDone) {
    Platform::TaskScheduler::Default()->QueueTask([onDone = std::move(onDone)]() {
        std::string address;
        try {
            address = LocalIPAddressSync();
        } catch (const std::exception& error) {
            Platform::Log::Warning(std::string("local ip address lookup failed:") + error.what());
            return;
        }
        if (onDone) {
            onDone(address);
        }
    });
}

}  // namespace KestroFramework::Connections::IP
