#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Setting.h"
#include "platform/net/IWebClient.h"

namespace Platform {
class Settings;
}

namespace Platform::Net {

// The web client over libcurl's multi interface. One I/O thread per client runs every transfer;
// a finished transfer is handed back through the caller's synchronisation context. Connections
// stay open after a reply for the next request to the same server, and new ones resume the TLS
// sessions of earlier ones.
// TLS peers and host names are always verified. A redirect is followed only within the same scheme,
// host and port (at most MaxRedirects hops); a redirect elsewhere comes back as the 3xx reply.
// Every reply body is bounded: past its bound the transfer stops, its bytes are dropped and the request
// ends as a network error. Destroying the client cancels the transfers still running.
class CurlWebClient final : public IWebClient {
public:
    static constexpr int MaxRedirects = 5;
    // A file of CA certificates trusted in place of the system's store; empty keeps the system's. A
    // development setting: it lets the client reach a server on loopback with a certificate of its own.
    static constexpr Setting<std::string> CA_FILE{"server.ca_file", ""};

    struct Options {
        // A file of trusted CA certificates in place of the system's.
        std::optional<std::string> caFile;
        // The largest reply body kept in memory; the largest replies the game reads are a few MiB.
        std::uint64_t maxReplyBytes = 32ull << 20;
        // The largest download to a file whose request announces no size of its own.
        std::uint64_t maxDownloadBytes = 4ull << 30;

        // The options of the process-wide client: the defaults, with the CA file of the settings.
        static Options FromSettings(const Settings& settings);
    };

    CurlWebClient();
    explicit CurlWebClient(Options options);
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    Task<WebResponse> Send(WebRequest request) override;

    // Stops the client before its last owner lets go: the transfers under way end cancelled now, on
    // their callers' contexts while those still run, and every later request ends cancelled at once.
    void Close();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Platform::Net
