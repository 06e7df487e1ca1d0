#include <memory>

#include "framework/AssetBundles/AssetBundlePreloader.h"
#include "framework/ICoroutineUpdater.h"
#include "framework/Kestro.h"
#include "framework/Settings/AssetBundles/AssetBundlesSettings.h"
#include "platform/core/Log.h"

namespace KestroFramework {

using AssetBundles::PreloadList;

namespace {

// The gate's refusal as a list failure: the error kind's number, negated where asked.
Kestro::AssetBundlesFailed ListRefusal(Kestro::PreloadFailed failed, bool negate) {
    return [failed = std::move(failed), negate](Kestro::AssetBundlesError error, const std::string& reason) {
        const int code = static_cast<int>(error);
        if (failed) {
            failed(negate ? -code : code, reason, KestroStatus());
        }
    };
}

void Commit(Kestro::Routine routine) {
    if (ICoroutineUpdater* dispatcher = Kestro::kestro->MainthreadDispatcher()) {
        dispatcher->Commit(std::move(routine));
    } else {
        Platform::Log::Warning("preload dropped: the dispatcher has been shut down");
    }
}

}  // namespace

void Kestro::AssetBundle_Preload(const std::string& preloadListUrl, BeforePreloading onBeforePreloading,
                                 PreloadProgress progress, PreloadDone done,
                                 PreloadFailed preloadListDownloadFailed,
                                 BundlePreloadFailed bundleDownloadFailed, int maxParallelCount,
                                 double timeoutSec) {
    if (!CheckAssetBundlesFeatureCondition(ListRefusal(preloadListDownloadFailed, true))) {
        return;
    }
    const std::string url =
        Settings::AssetBundles::AssetBundlesSettings::PreloadListBaseUrl() + preloadListUrl;
    Commit(kestro->_assetBundlePreloader->Preload(
        kestro->_assetBundleLoader.get(), url, std::move(onBeforePreloading), std::move(progress),
        std::move(done), std::move(preloadListDownloadFailed), std::move(bundleDownloadFailed),
        maxParallelCount, timeoutSec));
}

void Kestro::AssetBundle_PreloadByList(const PreloadList& preloadList, BeforePreloading onBeforePreloading,
                                       PreloadProgress progress, PreloadDone done,
                                       PreloadFailed preloadListDownloadFailed,
                                       BundlePreloadFailed bundleDownloadFailed, int maxParallelCount,
                                       double) {
    if (!CheckAssetBundlesFeatureCondition(ListRefusal(preloadListDownloadFailed, false))) {
        return;
    }
    Commit(kestro->_assetBundlePreloader->Preload(
        kestro->_assetBundleLoader.get(), std::make_shared<const PreloadList>(preloadList),
        std::move(onBeforePreloading), std::move(progress), std::move(done),
        std::move(preloadListDownloadFailed), std::move(bundleDownloadFailed), maxParallelCount));
}

void Kestro::AssetBundle_CheckDownloadSize(const PreloadList& preloadList, DownloadSizeDone done,
                                           PreloadFailed preloadListDownloadFailed) {
    if (!CheckAssetBundlesFeatureCondition(ListRefusal(preloadListDownloadFailed, false))) {
        return;
    }
    Commit(kestro->_assetBundlePreloader->CheckDownloadSize(
        kestro->_assetBundleLoader.get(), std::make_shared<const PreloadList>(preloadList), std::move(done),
        std::move(preloadListDownloadFailed)));
}

}  // namespace KestroFramework
