#include "framework/AssetBundles/AssetBundleLoader.h"

#include "framework/AssetBundles/AssetBundleListStorage.h"
#include "framework/Settings/AssetBundles/AssetBundlesSettings.h"
#include "platform/assets/PackageCache.h"
#include "platform/assets/PackageRequest.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/core/Clock.h"
#include "platform/core/Guid.h"
#include "platform/engine/FrameLoop.h"

namespace KestroFramework::AssetBundles {

using Platform::Assets::Hash128;
using Platform::Assets::PackageCache;
using Platform::Assets::PackageRequest;
using Platform::Engine::Wait::NextFrame;
using Platform::Engine::Wait::Until;

// The listeners of one loader; main thread only.
struct AssetBundleLoader::TransferSignal {
    std::vector<std::weak_ptr<TransferEnded>> listeners;

    void Raise() {
        std::erase_if(listeners,
                      [](const std::weak_ptr<TransferEnded>& listener) { return listener.expired(); });
        // A copy: a listener may add another.
        const std::vector<std::weak_ptr<TransferEnded>> now = listeners;
        for (const auto& weak : now) {
            if (const std::shared_ptr<TransferEnded> listener = weak.lock()) {
                (*listener)();
            }
        }
    }
};

namespace {

std::int64_t NowTicks() {
    return Platform::Clock::Instance().UtcNow().Ticks();
}

// Releases the package request however the routine ends: one that is still running is aborted.
class RequestRelease {
public:
    explicit RequestRelease(std::shared_ptr<PackageRequest> request) : m_request(std::move(request)) {}
    ~RequestRelease() {
        if (m_request && !m_request->IsDone()) {
            m_request->Abort();
        }
    }
    RequestRelease(const RequestRelease&) = delete;
    RequestRelease& operator=(const RequestRelease&) = delete;

private:
    std::shared_ptr<PackageRequest> m_request;
};

// Where a package request is sent from: what the request hands back to the sending thread (its end
// above all) goes to that thread's context as it would, and then tells the loader's listeners.
class TransferEndContext final : public Platform::SynchronizationContext {
public:
    TransferEndContext(std::shared_ptr<Platform::SynchronizationContext> sender,
                       std::weak_ptr<AssetBundleLoader::TransferSignal> signal)
        : m_sender(std::move(sender)), m_signal(std::move(signal)) {}

    void Post(Platform::UniqueFunction<void()> fn) override {
        m_sender->Post([fn = std::move(fn), signal = m_signal]() mutable {
            fn();
            if (const auto alive = signal.lock()) {
                alive->Raise();
            }
        });
    }

private:
    std::shared_ptr<Platform::SynchronizationContext> m_sender;
    std::weak_ptr<AssetBundleLoader::TransferSignal> m_signal;
};

// Whether the frame numbered frame is over: outside every frame it is (the host runs work between
// two frames), as it is with no frame loop.
bool FrameOver(std::int64_t frame) {
    const Platform::Engine::FrameLoop* loop = Platform::Engine::FrameLoop::Current();
    return loop == nullptr || !loop->IsInFrame() || loop->FrameCount() != frame;
}

std::int64_t FrameNow() {
    const Platform::Engine::FrameLoop* loop = Platform::Engine::FrameLoop::Current();
    return loop == nullptr ? 0 : loop->FrameCount();
}

}  // namespace

AssetBundleLoader::AssetBundleLoader(
    std::function<std::string(const std::string&)> onBundleDownloadUrlRequired,
    AssetBundleGetRequestHeaderDelegate requestHeader, HttpResponseHandlingDelegate handling)
    : httpResponseHandlingDelegate(handling ? std::move(handling)
                                            : HttpResponseHandlingDelegate(&BasicResponseHandlingDelegate)),
      assetBundleGetRequestHeaderDelegate(
          requestHeader ? std::move(requestHeader)
                        : AssetBundleGetRequestHeaderDelegate(&BasicRequestHeaderDelegate)),
      bundleListStorage(std::make_unique<AssetBundleListStorage>(std::move(onBundleDownloadUrlRequired))),
      m_transferEnded(std::make_shared<TransferSignal>()) {}

AssetBundleLoader::~AssetBundleLoader() = default;

AssetBundleLoader::SharedHeaders AssetBundleLoader::BasicRequestHeaderDelegate(const std::string&,
                                                                               SharedHeaders requestHeader) {
    return requestHeader;
}

void AssetBundleLoader::BasicResponseHandlingDelegate(const std::string& connectionId, const ResponseHeaders&,
                                                      int httpCode, const Package& data,
                                                      const std::string& errorReason,
                                                      SucceededAction succeeded, FailedAction failed) {
    if (httpCode >= 200 && httpCode <= 298) {
        succeeded(connectionId, data);
    } else {
        failed(connectionId, httpCode, errorReason, KestroStatus());
    }
}

Hash128 AssetBundleLoader::HashOf(const std::string& text) {
    return Hash128::Parse(text).value_or(Hash128());
}

void AssetBundleLoader::UpdateAssetBundleList(const AssetBundleList& newList) {
    assetNamesAndAssetBundleNamesDict = bundleListStorage->Update(newList);
}

const AssetBundleList& AssetBundleLoader::GetAssetBundleListByIdentity(const std::string& identity) const {
    return bundleListStorage->GetListByIdentity(identity);
}

std::int64_t AssetBundleLoader::GetAssetBundlesWeight(const std::vector<std::string>& bundleNames) const {
    return bundleListStorage->AssetBundleWeightFromBundleNames(bundleNames);
}

AssetBundleInfo AssetBundleLoader::AssetBundleInfoFromBundleName(const std::string& bundleName) const {
    return bundleListStorage->AssetBundleInfoFromBundleName(bundleName);
}

std::vector<std::string> AssetBundleLoader::GetWholeBundleNames() const {
    return bundleListStorage->WholeBundleNames();
}

std::string AssetBundleLoader::GetAssetBundleDownloadUrl(const std::string& bundleName) const {
    return bundleListStorage->GetAssetBundleUrl(bundleName);
}

void AssetBundleLoader::AddTransferEndedListener(const std::shared_ptr<TransferEnded>& listener) {
    m_transferEnded->listeners.push_back(listener);
}

bool AssetBundleLoader::IsAssetBundleCachedOnMemory(const std::string& bundleName) const {
    const auto found = onMemoryCache.find(bundleName);
    return found != onMemoryCache.end() && found->second && !found->second->IsUnloaded();
}

bool AssetBundleLoader::IsAssetBundleCachedOnStorage(const std::string& bundleName) const {
    const AssetBundleInfo info = AssetBundleInfoFromBundleName(bundleName);
    if (AssetBundleInfo::IsEmpty(info)) {
        return false;
    }
    return PackageCache::Instance().IsVersionCached(GetAssetBundleDownloadUrl(bundleName), HashOf(info.hash));
}

bool AssetBundleLoader::UnloadOnMemoryAssetBundles() {
    for (auto& [name, package] : onMemoryCache) {
        if (package) {
            package->Unload(true);
        }
    }
    onMemoryCache.clear();
    return true;
}

bool AssetBundleLoader::CleanCachedAssetBundles() {
    UnloadOnMemoryAssetBundles();
    return PackageCache::Instance().ClearCache();
}

AssetBundleLoader::Routine AssetBundleLoader::DownloadAssetBundle(
    std::string bundleName, std::string connectionId, SharedHeaders requestHeader, std::string url,
    std::uint32_t crc, Hash128 hash, DownloadSucceeded succeeded, DownloadFailed failed,
    std::int64_t limitTick) {
    PackageCache& cache = PackageCache::Instance();
    const bool alreadyCached = cache.IsVersionCached(url, hash);
    PackageRequest::Options options;
    options.url = url;
    options.hash = hash;
    options.crc = crc;
    // The listed size bounds how long the package may take, so a server that trickles its bytes
    // ends in a failure the player can retry, and how much it may send: a body that runs on past it
    // ends there, as a failure of the same kind, rather than taken whole and then checked. The bytes
    // are judged by their CRC and hash, not their size, so the bound leaves a margin (a sixteenth and
    // 64 KiB) for a list written a little apart from its packages. A list cannot lift either bound
    // past the package request's absolute ones: a size it makes up only ever narrows them.
    if (const std::int64_t listed = AssetBundleInfoFromBundleName(bundleName).size; listed > 0) {
        options.listedSize = static_cast<std::uint64_t>(listed);
        options.maxBodyBytes = *options.listedSize + *options.listedSize / 16 + (64u << 10);
    }
    if (requestHeader) {
        for (const auto& [name, value] : *requestHeader) {
            options.headers.Set(name, value);
        }
    }
    std::shared_ptr<PackageRequest> request;
    if (std::shared_ptr<Platform::SynchronizationContext> sender =
            Platform::SynchronizationContext::Current()) {
        const Platform::ScopedSynchronizationContext tell(
            std::make_shared<TransferEndContext>(std::move(sender), m_transferEnded));
        request = PackageRequest::Send(std::move(options), cache);
    } else {
        request = PackageRequest::Send(std::move(options), cache);
    }
    RequestRelease release(request);
    const std::int64_t sentIn = FrameNow();

    // The first step sends and always yields, even when the transfer thread has finished it already:
    // the package's loading token must stand until the frame it was taken in is over, or a request
    // for the same package started later in that frame would find no download to wait for and fetch
    // it again. From then on the routine goes on as soon as the send has finished or the limit has
    // passed (a driver that is told of transfer ends may step it before the next frame); every later
    // step checks the limit before it looks at the send.
    const auto limitPassed = [limitTick] { return limitTick != 0 && NowTicks() > limitTick; };
    const auto sendEnded = [&] { return FrameOver(sentIn) && (limitPassed() || request->IsSendFinished()); };
    do {
        co_yield Until(sendEnded);
    } while (!sendEnded());
    if (limitPassed()) {
        request->Abort();
        failed(connectionId, 408, "timeout to download bundle:" + bundleName, Platform::Net::HttpHeaders());
        co_return;
    }
    const auto done = [&] { return request->IsDone(); };
    while (!done()) {
        co_yield Until(done);
    }

    int code = static_cast<int>(request->StatusCode());
    ResponseHeaders headers = request->ResponseHeaders();
    if (request->IsNetworkError()) {
        failed(connectionId, code, request->Error(), headers);
        co_return;
    }
    if (alreadyCached) {
        code = 200;
        headers = Platform::Net::HttpHeaders();
    } else if (code < 200 || code > 299) {
        failed(connectionId, code,
               "failed to load assetBundle. downloaded bundle:" + bundleName + " was not downloaded.",
               headers);
        co_return;
    }
    const Package package = request->Package();
    if (!package) {
        failed(connectionId, CODE_CRC_MISMATCHED,
               "failed to load assetBundle. downloaded bundle:" + bundleName +
                   ", requested crc was not matched.",
               headers);
        co_return;
    }
    // A package the cache never shows would otherwise hold this routine for ever.
    for (int frames = 0; !cache.IsVersionCached(url, hash); ++frames) {
        if (frames >= CACHE_WAIT_FRAMES) {
            failed(connectionId, 0, CACHING_FAILED_REASON, headers);
            co_return;
        }
        co_yield NextFrame();
    }
    succeeded(connectionId, code, headers, package);
}

AssetBundleLoader::Routine AssetBundleLoader::DownloadAssetThenCacheAndLoadToMemory(
    std::string bundleName, std::string assetName, std::string url, std::uint32_t crc, std::string hash,
    LoadFailed failed, std::int64_t timeoutTick) {
    SucceededAction keepInMemory = [this, bundleName, hash](const std::string&, const Package& data) {
        if (!onMemoryCache.contains(bundleName)) {
            onMemoryCache[bundleName] = data;
            hashCache[bundleName] = HashOf(hash);
        }
    };
    return FetchToCache(std::move(bundleName), std::move(assetName), std::move(url), crc, HashOf(hash),
                        std::move(keepInMemory), std::move(failed), timeoutTick);
}

AssetBundleLoader::Routine AssetBundleLoader::FetchToCache(std::string bundleName, std::string failedName,
                                                           std::string url, std::uint32_t crc, Hash128 hash,
                                                           SucceededAction onSucceeded, LoadFailed failed,
                                                           std::int64_t timeoutTick) {
    const std::string connectionId =
        std::string(Settings::AssetBundles::AssetBundlesSettings::ASSETBUNDLES_DOWNLOAD_PREFIX) +
        Platform::Guid::NewGuid().ToString();
    SharedHeaders headers = assetBundleGetRequestHeaderDelegate(url, std::make_shared<HeaderDictionary>());

    auto onFailed = [failedName, failed](const std::string&, int code, const std::string& reason,
                                         KestroStatus status) {
        if (code == CODE_CRC_MISMATCHED) {
            failed(failedName, AssetBundleLoadError::CrcMismatched, reason, status);
        } else {
            failed(failedName, AssetBundleLoadError::DownloadFailed,
                   "failed to download AssetBundle. code:" + std::to_string(code) + " reason:" + reason,
                   status);
        }
    };
    auto onDownloaded = [this, onSucceeded, onFailed](const std::string& id, int code,
                                                      const ResponseHeaders& responseHeaders,
                                                      const Package& package) {
        httpResponseHandlingDelegate(id, responseHeaders, code, package, "", onSucceeded, onFailed);
    };
    auto onDownloadFailed = [this, onSucceeded, onFailed](const std::string& id, int code,
                                                          const std::string& reason,
                                                          const ResponseHeaders& responseHeaders) {
        httpResponseHandlingDelegate(id, responseHeaders, code, nullptr, reason, onSucceeded, onFailed);
    };
    Routine download = DownloadAssetBundle(bundleName, connectionId, headers, url, crc, hash, onDownloaded,
                                           onDownloadFailed, timeoutTick);
    co_yield std::move(download);
}

}  // namespace KestroFramework::AssetBundles
