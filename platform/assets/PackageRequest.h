#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/assets/Hash128.h"
#include "platform/assets/LoadedPackage.h"
#include "platform/assets/PackageCache.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/async/Task.h"
#include "platform/net/IWebClient.h"

namespace Platform::Assets {

// One package fetched into the cache and opened. A version the cache holds needs no network;
// otherwise the file is downloaded to a staging file, its CRC32 and content hash are taken as the
// bytes arrive and checked (with its size, when given) on a worker, and only a file that passes, and
// reads as a package, enters the cache; nothing is read whole before it has passed. Poll
// IsSendFinished, then IsDone; every result is valid once IsDone.
// A download ends as a network error when its average speed stays below the floor of the asset
// settings for their window, or when it takes longer than its size takes at the floor (plus the
// window and the connection's time-out); one of no known size has the web layer's download time.
// Whatever the sizes given, no body may pass the absolute byte bound of the settings, nor any
// download their absolute time bound.
class PackageRequest {
public:
    struct Options {
        std::string url;
        Hash128 hash;
        std::uint32_t crc = 0;
        Net::HttpHeaders headers;
        std::optional<std::uint64_t> expectedSize;
        // The size the package list gives, which bounds the download's time (expectedSize does too);
        // unlike expectedSize it is not checked against the file.
        std::optional<std::uint64_t> listedSize{};
        // The largest body the download may take when no size is expected (expectedSize bounds it
        // then); past it the transfer ends as a network error. Either is capped by the absolute
        // bound of the settings, which also stands when neither is given.
        std::optional<std::uint64_t> maxBodyBytes{};
    };

    static std::shared_ptr<PackageRequest> Send(Options options,
                                                PackageCache& cache = PackageCache::Instance(),
                                                std::shared_ptr<Net::IWebClient> web = nullptr);

    // The reply has arrived (or the cached copy was found); the check may still run. The status,
    // headers and network error are final from then on; the error text and the package once IsDone.
    bool IsSendFinished() const noexcept { return m_sendFinished.load(std::memory_order_acquire); }
    bool IsDone() const noexcept { return m_done.load(std::memory_order_acquire); }
    // The request's answer from the cache, no network used.
    bool WasCached() const noexcept { return m_wasCached; }

    std::int64_t StatusCode() const noexcept { return m_status; }
    const std::optional<Net::HttpHeaders>& ResponseHeaders() const noexcept { return m_headers; }
    bool IsNetworkError() const noexcept { return m_networkError; }
    // Why there is no package: the network error, or what the check found.
    const std::string& Error() const noexcept { return m_error; }
    // Null when the download failed or did not pass its check.
    const std::shared_ptr<LoadedPackage>& Package() const noexcept { return m_package; }

    // Stops the transfer: the request ends at once without a package, and whatever arrives later
    // is thrown away.
    void Abort();
    bool IsAborted() const noexcept { return m_aborted.load(); }

private:
    PackageRequest() = default;
    static Task<void> Run(std::shared_ptr<PackageRequest> self, std::shared_ptr<Net::IWebClient> web);
    // The download and its check, on the thread pool; caller hears of the end.
    static Task<void> Fetch(std::shared_ptr<PackageRequest> self, std::shared_ptr<Net::IWebClient> web,
                            std::shared_ptr<SynchronizationContext> caller);
    // Answers the checked package, or null with the reason in error.
    // arrived: the digest of the bytes as they came, when the web layer told of them.
    std::shared_ptr<LoadedPackage> CheckAndInsert(const std::filesystem::path& staged,
                                                  std::optional<Digest> arrived, std::string& error);
    // Writes the results unless the request was aborted; the flags say which ones are final.
    template <class F>
    void Publish(F write, bool sendFinished, bool done);

    std::mutex m_publish;
    CancellationTokenSource m_abort;

    Options m_options;
    PackageCache* m_cache = nullptr;
    std::string m_name;
    std::atomic<bool> m_sendFinished{false};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_aborted{false};
    bool m_wasCached = false;
    std::int64_t m_status = 0;
    std::optional<Net::HttpHeaders> m_headers;
    bool m_networkError = false;
    std::string m_error;
    std::shared_ptr<LoadedPackage> m_package;
};

}  // namespace Platform::Assets
