#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/IWebClient.h"

namespace Platform::Net {

// The web client over libcurl's multi interface. One I/O thread per client runs every transfer;
// a finished transfer is handed back through the caller's synchronisation context.
// TLS peers and host names are always verified. A redirect is followed only within the same scheme,
// host and port (at most MaxRedirects hops); a redirect elsewhere comes back as the 3xx reply.
// Every reply body is bounded: past its bound the transfer stops, its bytes are dropped and the request
// ends as a network error. Destroying the client cancels the transfers still running.
class CurlWebClient final : public IWebClient {
public:
    static constexpr int MaxRedirects = 5;

    struct Options {
        // A file of trusted CA certificates in place of the system's.
        std::optional<std::string> caFile;
        // The largest reply body kept in memory; the largest replies the game reads are a few MiB.
        std::uint64_t maxReplyBytes = 32ull << 20;
        // The largest download to a file whose request announces no size of its own.
        std::uint64_t maxDownloadBytes = 4ull << 30;
    };

    CurlWebClient();
    explicit CurlWebClient(Options options);
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    Task<WebResponse> Send(WebRequest request) override;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Platform::Net
