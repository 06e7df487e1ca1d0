#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/async/CancellationToken.h"
#include "platform/net/HttpHeaders.h"

namespace Platform::Net {

enum class HttpMethod { Get, Post, Put, Delete };

std::string_view ToString(HttpMethod method) noexcept;

// Every request is bounded in time: it ends as a network failure when the connection is not made
// within the connect time-out, when the whole exchange takes longer than the total time-out, or
// when its average speed stays below its floor (by default 1 byte a second: no byte moves) for the
// stall time-out.
inline constexpr std::chrono::milliseconds DefaultConnectTimeout{10'000};
inline constexpr std::chrono::milliseconds DefaultTimeout{60'000};
inline constexpr std::chrono::milliseconds DefaultDownloadTimeout{30 * 60'000};
inline constexpr std::chrono::milliseconds DefaultStallTimeout{30'000};

// Told of a reply body's bytes as they arrive, on the web client's own thread.
class BodyObserver {
public:
    virtual ~BodyObserver() = default;
    // The body starts again from nothing (a followed redirect, a request sent again): what came
    // before belongs to no reply the caller sees.
    virtual void Restart() = 0;
    virtual void Add(std::span<const std::uint8_t> piece) = 0;
};

struct WebRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent in this order. A POST or PUT without "Content-Type" goes out as application/octet-stream.
    HttpHeaders headers;
    // The raw bytes of a POST or PUT, sent unchanged; ignored for a GET or DELETE.
    std::string body;
    // When set, the reply body goes to this file instead of memory. The file appears only when the
    // reply succeeded (status 2xx); it is written beside under a temporary name and renamed.
    std::optional<std::filesystem::path> downloadPath;
    // With downloadPath: the file is the caller's own scratch file, written where it is instead of
    // under a temporary name renamed at the end (a rename waits for the folder, on the thread that
    // runs every transfer); a reply that does not succeed deletes it all the same.
    bool downloadInPlace = false;
    // When set, the largest body this reply may have, in place of the client's own bound (for a
    // download, the size its package list announces).
    std::optional<std::uint64_t> maxBodyBytes;
    // When set, told of every body byte in order as it arrives (for a download, as it goes to the
    // file), so the caller can judge the bytes without reading them back.
    std::shared_ptr<BodyObserver> bodyObserver;
    std::chrono::milliseconds connectTimeout = DefaultConnectTimeout;
    std::chrono::milliseconds timeout = DefaultTimeout;
    std::chrono::milliseconds stallTimeout = DefaultStallTimeout;
    // The slowest average speed, in bytes a second, that may last as long as the stall time-out.
    std::uint64_t minBytesPerSecond = 1;
    // Cancelling aborts the request: the transfer is dropped at once (the server sees the connection
    // close) and the task ends cancelled, whatever had arrived.
    CancellationToken cancellation;
};

// A finished request: what came back, or that nothing did.
struct WebResponse {
    HttpMethod method = HttpMethod::Get;
    // The URL asked for (a followed redirect does not change it).
    std::string url;
    // 0 when no reply arrived.
    std::int64_t statusCode = 0;
    // Absent when no reply arrived. Names in the order the server sent them.
    std::optional<HttpHeaders> headers;
    // The raw body bytes (empty for a download, whose bytes went to the file).
    std::string body;
    // No HTTP reply: refused or failed connection, name resolution, TLS, time-out, broken transfer.
    bool isNetworkError = false;
    // What went wrong at the network level, for logs.
    std::string error;

    bool IsHttpError() const noexcept { return !isNetworkError && statusCode >= 400; }
};

// Throws ArgumentException for a request that must not go out: an empty URL, a header name that is
// not an HTTP token, a header value with a line break or NUL (header injection), a time-out that
// is not positive, or a speed floor of 0.
void ValidateRequest(const WebRequest& request);

}  // namespace Platform::Net
