/*
 * Offers the static calls that query, load and unload asset bundles. Each first asks
 * CheckAssetBundlesFeatureCondition, which reports a refusal to the callback it is given, and
 * touches the Kestro instance and its loader only when that returns true. Queries and unloads then
 * call the loader directly, while loads and cache listings produce a routine that is committed to
 * the main thread dispatcher.
 */
#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/ICoroutineUpdater.h"
#include "framework/Kestro.h"
#include "platform/assets/PackageCache.h"
#include "platform/core/Log.h"

namespace KestroFramework {

using AssetBundles::AssetBundleInfo;
using AssetBundles::AssetBundleLoader;
using AssetBundles::AssetBundleLoadError;
using Platform::Engine::Wait::NextFrame;

namespace {

// The queries and unloads take their refusal as their answer only.
const Kestro::AssetBundlesFailed& Ignore() {
    // Static because the function returns a reference, which has to stay valid after the call.
    static const Kestro::AssetBundlesFailed ignore = [](Kestro::AssetBundlesError, const std::string&) {};
    return ignore;
}

// The gate's refusal of a load as the loader's own kind of failure.
Kestro::AssetBundlesFailed LoadRefusal(std::string assetName, Kestro::AssetLoadFailed loadFailed) {
    // Owns copies of the name and the callback, so it does not depend on how long the caller's
    // arguments live.
    return [assetName = std::move(assetName), loadFailed = std::move(loadFailed)](
               Kestro::AssetBundlesError error, const std::string& reason) {
        // Errors not listed in the switch stay Undefined. The message below carries the name of
        // the original error, so the two that share AssetBundleListIsNotReady can still be told
        // apart.
        AssetBundleLoadError kind = AssetBundleLoadError::Undefined;
        switch (error) {
            case Kestro::AssetBundlesError::KestroNotReady:
                kind = AssetBundleLoadError::DownloadFailed;
                break;
            case Kestro::AssetBundlesError::NeedToDownloadAssetBundleList:
            case Kestro::AssetBundlesError::ListLoading:
                kind = AssetBundleLoadError::AssetBundleListIsNotReady;
                break;
            default:
                break;
        }
        // The caller may leave loadFailed empty, and calling an empty std::function would throw.
        if (loadFailed) {
            loadFailed(assetName, kind, "code:" + Kestro::AssetBundlesErrorName(error) + " reason:" + reason,
                       KestroStatus());
        }
    };
}

// Reads Kestro::kestro without a null test, so call it only after the feature check has passed.
// When the dispatcher is gone the routine is dropped and its callbacks do not run; the warning is
// the only trace.
void Commit(Kestro::Routine routine) {
    if (ICoroutineUpdater* dispatcher = Kestro::kestro->MainthreadDispatcher()) {
        dispatcher->Commit(std::move(routine));
    } else {
        Platform::Log::Warning("package routine dropped: the dispatcher has been shut down");
    }
}

// Collects the bundle names whose cache status equals cached. The callback is taken by value so
// that it lives in the coroutine across the waits; the loader is held by reference and has to
// outlive the routine.
Kestro::Routine CachedNames(AssetBundleLoader& loader, bool cached,
                            Kestro::BundleNamesReady onBundleNamesReady) {
    Platform::Assets::PackageCache& cache = Platform::Assets::PackageCache::Instance();
    // Gives the frame back until the cache is ready, since asking earlier could not give a
    // dependable answer.
    while (!cache.IsReady()) {
        co_yield NextFrame();
    }
    std::vector<std::string> names;
    for (const auto& name : loader.GetWholeBundleNames()) {
        const AssetBundleInfo info = loader.AssetBundleInfoFromBundleName(name);
        // The question includes the hash from the current list, not just the URL, so it is about
        // this version of the bundle.
        const bool held = cache.IsVersionCached(loader.GetAssetBundleDownloadUrl(name),
                                                AssetBundleLoader::HashOf(info.hash));
        // One comparison serves both listings: a bundle that is held is kept when cached is true
        // and left out when it is false.
        if (held == cached) {
            names.push_back(name);
        }
    }
    if (onBundleNamesReady) {
        onBundleNamesReady(names);
    }
}

}  // namespace

bool Kestro::AssetBundle_IsAssetExist(const std::string& assetName) {
    // The && keeps the loader from being touched after a refusal, so false can mean either no such
    // asset or a feature that is not ready.
    return CheckAssetBundlesFeatureCondition(Ignore()) &&
           kestro->_assetBundleLoader->IsAssetExists(assetName);
}

bool Kestro::AssetBundle_IsAssetBundleExist(const std::string& bundleName) {
    return CheckAssetBundlesFeatureCondition(Ignore()) &&
           kestro->_assetBundleLoader->IsBundleExists(bundleName);
}

std::int64_t Kestro::AssetBundle_GetAssetBundlesWeight(const std::vector<std::string>& bundleNames) {
    if (!CheckAssetBundlesFeatureCondition(Ignore())) {
        // A refusal gives 0, so the caller cannot tell it from a real weight of 0.
        return 0;
    }
    return kestro->_assetBundleLoader->GetAssetBundlesWeight(bundleNames);
}

std::vector<std::string> Kestro::AssetBundle_GetOnMemoryAssetBundleNames() {
    if (!CheckAssetBundlesFeatureCondition(Ignore())) {
        return {};
    }
    return kestro->_assetBundleLoader->OnMemoryBundleNames();
}

// A refusal reaches onError during the call itself; the names come later, from the committed
// routine.
void Kestro::AssetBundle_CachedBundleNames(BundleNamesReady onBundleNamesReady, AssetBundlesFailed onError) {
    if (CheckAssetBundlesFeatureCondition(std::move(onError))) {
        Commit(kestro->GetCachedAssetBundleNames(std::move(onBundleNamesReady)));
    }
}

void Kestro::AssetBundle_NotCachedBundleNames(BundleNamesReady onBundleNamesReady,
                                              AssetBundlesFailed onError) {
    if (CheckAssetBundlesFeatureCondition(std::move(onError))) {
        Commit(kestro->GetNotCachedAssetBundleNames(std::move(onBundleNamesReady)));
    }
}

void Kestro::AssetBundle_LoadAsset(const std::string& assetName, std::type_index type,
                                   AssetHandleLoaded loadSucceeded, AssetLoadFailed loadFailed) {
    // loadFailed is copied here and moved only in the branch below, because either the refusal or
    // the loader may need it.
    if (CheckAssetBundlesFeatureCondition(LoadRefusal(assetName, loadFailed))) {
        Commit(kestro->_assetBundleLoader->LoadAsset(assetName, type, std::move(loadSucceeded),
                                                     std::move(loadFailed), 0));
    }
}

void Kestro::AssetBundle_LoadScene(const std::string& assetName, Platform::Engine::LoadSceneMode mode,
                                   std::function<void(const std::string&)> loadSucceeded,
                                   AssetLoadFailed loadFailed, bool async) {
    if (CheckAssetBundlesFeatureCondition(LoadRefusal(assetName, loadFailed))) {
        Commit(kestro->_assetBundleLoader->LoadScene(assetName, mode, std::move(loadSucceeded),
                                                     std::move(loadFailed), async, 0));
    }
}

bool Kestro::AssetBundle_UnloadOnMemoryAssetBundles() {
    if (!CheckAssetBundlesFeatureCondition(Ignore())) {
        return false;
    }
    kestro->_assetBundleLoader->UnloadOnMemoryAssetBundles();
    // True says that the check passed and the unload was requested, not that any bundle was in
    // memory.
    return true;
}

void Kestro::AssetBundle_UnloadOnMemoryAssetBundle(const std::string& bundleName) {
    if (CheckAssetBundlesFeatureCondition(Ignore())) {
        kestro->_assetBundleLoader->UnloadOnMemoryAssetBundle(bundleName);
    }
}

void Kestro::AssetBundle_UnloadOnMemoryAsset(const std::string& assetName) {
    if (CheckAssetBundlesFeatureCondition(Ignore())) {
        AssetBundleLoader& loader = *kestro->_assetBundleLoader;
        // Unloading works by bundle, so this also affects the other assets in the bundle that
        // holds assetName.
        loader.UnloadOnMemoryAssetBundle(loader.GetContainedAssetBundleName(assetName));
    }
}

Kestro::Routine Kestro::GetCachedAssetBundleNames(BundleNamesReady onBundleNamesReady) {
    // Dereferences the loader without a check; the public calls above run the feature check first.
    return CachedNames(*_assetBundleLoader, true, std::move(onBundleNamesReady));
}

Kestro::Routine Kestro::GetNotCachedAssetBundleNames(BundleNamesReady onBundleNamesReady) {
    return CachedNames(*_assetBundleLoader, false, std::move(onBundleNamesReady));
}

}  // namespace KestroFramework
