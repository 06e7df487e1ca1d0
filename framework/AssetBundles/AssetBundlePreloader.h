#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/AssetBundles/PreloadList.h"
#include "framework/Kestro.h"

namespace KestroFramework::AssetBundles {

class AssetBundleLoader;

// Fetches many packages ahead of use into the package cache, several at a time, and tells how many
// of a set still have to be fetched. The pending list is shared by every operation: a size check
// fills it, a preload run fetches exactly it and removes what it fetched. Main thread only.
class AssetBundlePreloader {
public:
    using Routine = Kestro::Routine;
    using PreloadListGetRequestHeaderDelegate = Kestro::AssetBundlePreloadListGetRequestHeaderDelegate;
    using HttpResponseHandlingDelegate = Kestro::HttpResponseHandlingDelegate;
    using ListSucceeded =
        std::function<void(const std::string& connectionId, int status,
                           const Kestro::ResponseHeaders& headers, const std::string& body)>;
    using ListFailed = std::function<void(const std::string& connectionId, int status,
                                          const std::string& reason, const Kestro::ResponseHeaders& headers)>;

    explicit AssetBundlePreloader(PreloadListGetRequestHeaderDelegate requestHeader = nullptr,
                                  HttpResponseHandlingDelegate httpResponseHandlingDelegate = nullptr);

    // Downloads the list at listUrl, size-checks it and preloads what it names that is not cached.
    Routine Preload(AssetBundleLoader* loader, std::string listUrl,
                    Kestro::BeforePreloading onBeforePreloading, Kestro::PreloadProgress progress,
                    Kestro::PreloadDone done, Kestro::PreloadFailed preloadFailed,
                    Kestro::BundlePreloadFailed bundlePreloadFailed, int maxParallelCount = 1,
                    double timeoutSec = 0.0);
    // Fetches the pending list of the last size check; preloadList only has to be present.
    Routine Preload(AssetBundleLoader* loader, std::shared_ptr<const PreloadList> preloadList,
                    Kestro::BeforePreloading onBeforePreloading, Kestro::PreloadProgress progress,
                    Kestro::PreloadDone done, Kestro::PreloadFailed preloadFailed,
                    Kestro::BundlePreloadFailed bundlePreloadFailed, int maxParallelCount = 1);
    // Asks onBeforePreloading with the names; answer holds true (go) or false once it has answered.
    Routine shouldContinuePreloading(std::vector<std::string> willLoadBundleNames,
                                     Kestro::BeforePreloading onBeforePreloading,
                                     std::shared_ptr<std::optional<bool>> answer);
    Routine DownloadPreloadList(std::string connectionId, Kestro::SharedHeaders requestHeader,
                                std::string url, ListSucceeded succeeded, ListFailed failed,
                                double timeoutSec = 0.0);
    Routine CheckDownloadSize(AssetBundleLoader* loader, std::shared_ptr<const PreloadList> preloadList,
                              Kestro::DownloadSizeDone done, Kestro::PreloadFailed preloadFailed);

    static Kestro::SharedHeaders BasicRequestHeaderDelegate(const std::string& url,
                                                            Kestro::SharedHeaders header);
    // 200 to 298 succeed; anything else fails with both status flags false.
    static void BasicResponseHandlingDelegate(const std::string& connectionId,
                                              const Kestro::ResponseHeaders& responseHeader, int httpCode,
                                              const Kestro::HttpData& data, const std::string& errorReason,
                                              Kestro::SucceededAction succeeded, Kestro::FailedAction failed);

    std::vector<std::string> m_downloadAssetBundleNames;
    PreloadListGetRequestHeaderDelegate preloadListGetRequestHeaderDelegate;
    HttpResponseHandlingDelegate httpResponseHandlingDelegate;

private:
    // The size check's pass over the list, within one step.
    void FillPending(AssetBundleLoader& loader, const PreloadList& preloadList,
                     Kestro::DownloadSizeDone done);
    Routine FailOneStepLate(Kestro::PreloadFailed preloadFailed, std::string reason);
};

}  // namespace KestroFramework::AssetBundles
