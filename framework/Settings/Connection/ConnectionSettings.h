/*
 * Holds one compile-time connection switch in a class that cannot be instantiated.
 */
#pragma once

namespace KestroFramework::Settings::Connection {

class ConnectionSettings {
public:
    ConnectionSettings() = delete;

    static constexpr bool useChunkedTransfer = false;
};

}  // namespace KestroFramework::Settings::Connection
