#include "platform/assets/PackageRequest.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

#include "platform/assets/AssetSettings.h"
#include "platform/assets/PackageFormat.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace Platform::Assets {
namespace {

// Far beyond any package a player waits for; keeps the arithmetic below in range.
constexpr std::uint64_t LONGEST_SECONDS = 7 * 24 * 3600;

std::uint64_t AbsoluteBodyBound(const Settings& settings) {
    return static_cast<std::uint64_t>(
        std::max<std::int64_t>(1, settings.Get(AssetSettings::DOWNLOAD_MAX_BYTES)));
}

// The time bounds of a package's download, from the asset settings and its size. Neither the size
// nor the time may pass the absolute bounds of the settings, whatever a list says.
void BoundInTime(Net::WebRequest& request, std::optional<std::uint64_t> size) {
    const Settings& settings = Settings::Instance();
    const auto floor = static_cast<std::uint64_t>(
        std::max<std::int64_t>(1, settings.Get(AssetSettings::DOWNLOAD_MIN_BYTES_PER_SECOND)));
    const auto window = static_cast<std::uint64_t>(std::clamp<std::int64_t>(
        settings.Get(AssetSettings::DOWNLOAD_SLOW_WINDOW_SECONDS), 1, LONGEST_SECONDS));
    const std::chrono::milliseconds longest = std::chrono::seconds(static_cast<std::uint64_t>(
        std::clamp<std::int64_t>(settings.Get(AssetSettings::DOWNLOAD_MAX_SECONDS), 1, LONGEST_SECONDS)));
    request.minBytesPerSecond = floor;
    request.stallTimeout = std::chrono::seconds(window);
    if (!size) {
        request.timeout = std::min(Net::DefaultDownloadTimeout, longest);
        return;
    }
    const std::uint64_t bounded = std::min(*size, AbsoluteBodyBound(settings));
    const std::uint64_t atTheFloor = std::min(LONGEST_SECONDS, bounded / floor + 1);
    request.timeout = std::min<std::chrono::milliseconds>(
        request.connectTimeout + std::chrono::seconds(window + atTheFloor), longest);
}

// The CRC and hash of a download, taken as its bytes arrive, so the file need not be read back to
// judge it.
class ArrivingDigest final : public Net::BodyObserver {
public:
    void Restart() override { m_builder = std::make_unique<DigestBuilder>(); }
    void Add(std::span<const std::uint8_t> piece) override { m_builder->Add(piece); }
    Digest Finish() { return m_builder->Finish(); }

private:
    std::unique_ptr<DigestBuilder> m_builder = std::make_unique<DigestBuilder>();
};

// The whole staged download; throws IOException when it cannot be read.
std::vector<std::uint8_t> ReadStaged(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        throw IOException("cannot open the download " + file.string());
    }
    const std::streamoff size = in.tellg();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        throw IOException("cannot read the download " + file.string());
    }
    return bytes;
}

}  // namespace

std::shared_ptr<PackageRequest> PackageRequest::Send(Options options, PackageCache& cache,
                                                     std::shared_ptr<Net::IWebClient> web) {
    std::shared_ptr<PackageRequest> request(new PackageRequest);
    request->m_name = PackageCache::NameFromUrl(options.url);
    request->m_options = std::move(options);
    request->m_cache = &cache;
    if (!web) {
        web = Net::WebClient::Instance();
    }
    Run(request, std::move(web));
    return request;
}

void PackageRequest::Abort() {
    std::lock_guard lock(m_publish);
    if (m_done.load() || m_aborted.exchange(true)) {
        return;
    }
    m_error = "aborted";
    m_sendFinished.store(true, std::memory_order_release);
    m_done.store(true, std::memory_order_release);
    m_abort.Cancel();
}

template <class F>
void PackageRequest::Publish(F write, bool sendFinished, bool done) {
    std::lock_guard lock(m_publish);
    if (m_aborted.load()) {
        return;
    }
    write();
    if (sendFinished) {
        m_sendFinished.store(true, std::memory_order_release);
    }
    if (done) {
        m_done.store(true, std::memory_order_release);
    }
}

std::shared_ptr<LoadedPackage> PackageRequest::CheckAndInsert(const std::filesystem::path& staged,
                                                              std::optional<Digest> arrived,
                                                              std::string& error) {
    std::shared_ptr<LoadedPackage> package;
    try {
        // Judged before anything reads the file whole: bytes that are not the package never sit in
        // memory, however many came. A web layer that did not tell of every byte (a test's fake) has
        // the file read back in pieces.
        std::error_code sizeError;
        const std::uint64_t fileSize = std::filesystem::file_size(staged, sizeError);
        const Digest digest =
            arrived && !sizeError && arrived->size == fileSize ? *arrived : DigestOfFile(staged.string());
        if (digest.crc != m_options.crc) {
            error = "CRC mismatch";
        } else if (digest.hash != m_options.hash) {
            error = "content hash mismatch";
        } else if (m_options.expectedSize && digest.size != *m_options.expectedSize) {
            error = "size mismatch";
        } else {
            // Read once: the package holds its bytes in memory anyway.
            std::vector<std::uint8_t> bytes = ReadStaged(staged);
            // Read as a package before it may enter the cache.
            PackageIndex::Read(bytes);
            if (m_aborted.load()) {
                error = "aborted";
            } else {
                package = m_cache->InsertAndOpen(m_name, m_options.hash, staged, std::move(bytes));
                if (!package) {
                    error = "the package could not be moved into the cache";
                }
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    // A package that entered the cache took the staged file with it.
    if (!package) {
        std::error_code ignored;
        std::filesystem::remove(staged, ignored);
        Log::Warning("package " + m_name + " not cached: " + error);
    }
    return package;
}

Task<void> PackageRequest::Run(std::shared_ptr<PackageRequest> self, std::shared_ptr<Net::IWebClient> web) {
    if (self->m_cache->IsVersionCached(self->m_options.url, self->m_options.hash)) {
        Task<std::shared_ptr<LoadedPackage>> open =
            Tasks::Run([self] { return self->m_cache->Open(self->m_name, self->m_options.hash); });
        std::shared_ptr<LoadedPackage> package = co_await open;
        if (package) {
            self->Publish(
                [&] {
                    self->m_wasCached = true;
                    self->m_status = 200;
                    self->m_package = std::move(package);
                },
                true, true);
            co_return;
        }
        // The cached file went bad and was dropped: fetch it again.
    }
    // From here the request runs on the thread pool: the download's end comes straight from the
    // web client's thread and the check follows on the same worker, in place of two turns of the
    // caller's thread between them for every package (on a busy machine each turn waits for it to
    // be scheduled). The caller's thread is only told when the request is done.
    Tasks::Run([self, web, caller = SynchronizationContext::Current()]() mutable {
        return Fetch(std::move(self), std::move(web), std::move(caller));
    });
}

Task<void> PackageRequest::Fetch(std::shared_ptr<PackageRequest> self, std::shared_ptr<Net::IWebClient> web,
                                 std::shared_ptr<SynchronizationContext> caller) {
    // A caller that waits on its context for work sees the results as soon as they are there.
    struct TellCaller {
        std::shared_ptr<SynchronizationContext> context;
        ~TellCaller() {
            if (context) {
                try {
                    context->Post([] {});
                } catch (...) {
                }
            }
        }
    } tell{std::move(caller)};
    const std::filesystem::path staged = self->m_cache->StagingPath();
    const auto arriving = std::make_shared<ArrivingDigest>();
    Net::WebResponse response;
    try {
        Net::WebRequest request;
        request.url = self->m_options.url;
        request.headers = self->m_options.headers;
        request.downloadPath = staged;
        request.downloadInPlace = true;
        BoundInTime(request,
                    self->m_options.expectedSize ? self->m_options.expectedSize : self->m_options.listedSize);
        const std::uint64_t absolute = AbsoluteBodyBound(Settings::Instance());
        const std::optional<std::uint64_t> asked =
            self->m_options.expectedSize ? self->m_options.expectedSize : self->m_options.maxBodyBytes;
        request.maxBodyBytes = std::min(asked.value_or(absolute), absolute);
        request.bodyObserver = arriving;
        request.cancellation = self->m_abort.Token();
        Task<Net::WebResponse> download = web->Send(std::move(request));
        response = co_await download;
    } catch (const std::exception& e) {
        response.isNetworkError = true;
        response.error = e.what();
    }
    std::error_code error;
    const bool succeeded = !response.isNetworkError && response.statusCode >= 200 &&
                           response.statusCode <= 299 && !self->m_aborted.load() &&
                           std::filesystem::exists(staged, error);
    self->Publish(
        [&] {
            self->m_status = response.statusCode;
            self->m_headers = std::move(response.headers);
            self->m_networkError = response.isNetworkError;
            self->m_error = response.error;
        },
        true, !succeeded);
    if (!succeeded) {
        std::filesystem::remove(staged, error);
        co_return;
    }
    std::string reason;
    std::shared_ptr<LoadedPackage> package = self->CheckAndInsert(staged, arriving->Finish(), reason);
    self->Publish(
        [&] {
            self->m_package = std::move(package);
            self->m_error = std::move(reason);
        },
        false, true);
}

}  // namespace Platform::Assets
