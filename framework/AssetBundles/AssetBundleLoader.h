#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/AssetBundles/AssetBundleInfo.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/AssetBundles/AssetBundleLoadError.h"
#include "framework/KestroStatus.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/Hash128.h"
#include "platform/assets/LoadedPackage.h"
#include "platform/core/OrderedMap.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/HttpHeaders.h"

namespace KestroFramework::AssetBundles {

// Fetches packages from the content server into the package cache and keeps loaded packages in
// memory. Main thread only.
class AssetBundleLoader {
public:
    using Routine = Platform::Engine::Routine;
    using HeaderDictionary = Platform::OrderedMap<std::string, std::string>;
    using Package = std::shared_ptr<Platform::Assets::LoadedPackage>;
    // Absent when no reply came.
    using ResponseHeaders = std::optional<Platform::Net::HttpHeaders>;
    // A request's header dictionary; whoever it is handed to may add to it in place.
    using SharedHeaders = std::shared_ptr<HeaderDictionary>;

    using SucceededAction = std::function<void(const std::string& connectionId, const Package& data)>;
    using FailedAction = std::function<void(const std::string& connectionId, int code,
                                            const std::string& reason, KestroStatus status)>;
    // Decides whether a finished package request succeeded and calls exactly one of the two.
    using HttpResponseHandlingDelegate = std::function<void(
        const std::string& connectionId, const ResponseHeaders& responseHeader, int httpCode,
        const Package& data, const std::string& errorReason, SucceededAction succeeded, FailedAction failed)>;
    using AssetBundleGetRequestHeaderDelegate =
        std::function<SharedHeaders(const std::string& url, SharedHeaders requestHeader)>;

    using DownloadSucceeded =
        std::function<void(const std::string& connectionId, int code, const ResponseHeaders& responseHeaders,
                           const Package& package)>;
    using DownloadFailed =
        std::function<void(const std::string& connectionId, int code, const std::string& reason,
                           const ResponseHeaders& responseHeaders)>;
    using LoadFailed = std::function<void(const std::string& name, AssetBundleLoadError error,
                                          const std::string& reason, KestroStatus status)>;

    using AssetLoaded =
        std::function<void(const std::string& assetName, const Platform::Assets::AssetHandle& asset)>;
    using BundleLoaded = std::function<void(const std::string& name)>;
    // The names of the dependencies one request tree has started; shared by its routines.
    using DependentNames = std::shared_ptr<std::vector<std::string>>;

    class AssetBundleListStorage;

    // The download token of one package: its name stays in the loader's list of running downloads
    // from construction until the token is released, however the holder ends.
    class AssetBundleLoadingConstraint {
    public:
        AssetBundleLoadingConstraint(std::string target, std::vector<std::string>& list);
        virtual ~AssetBundleLoadingConstraint();
        AssetBundleLoadingConstraint(const AssetBundleLoadingConstraint&) = delete;
        AssetBundleLoadingConstraint& operator=(const AssetBundleLoadingConstraint&) = delete;
        void Dispose();

        std::string target;
        std::vector<std::string>& list;
        bool disposedValue = false;

    protected:
        virtual void Dispose(bool disposing);
    };

    struct DependentBundleError {
        std::string bundleName;
        AssetBundleLoadError err = AssetBundleLoadError::Undefined;
        std::string reason;
        KestroStatus status;

        DependentBundleError(std::string bundleName, AssetBundleLoadError err, std::string reason,
                             KestroStatus status)
            : bundleName(std::move(bundleName)), err(err), reason(std::move(reason)), status(status) {}
    };

    // Called on the main thread once a package request of this loader may have ended its transfer,
    // when the main thread's context runs what the request handed back: in a frame's drain, or
    // between two frames where the host waits on that context. For a driver that steps download
    // routines itself and would otherwise look at them only once a frame.
    using TransferEnded = std::function<void()>;

    static constexpr int CODE_CRC_MISMATCHED = 399;
    // How many frames a downloaded package may take to show in the cache before the download
    // counts as failed.
    static constexpr int CACHE_WAIT_FRAMES = 300;
    static constexpr const char* CACHING_FAILED_REASON = "caching failed.";

    explicit AssetBundleLoader(
        std::function<std::string(const std::string& listIdentity)> onBundleDownloadUrlRequired,
        AssetBundleGetRequestHeaderDelegate requestHeader = nullptr,
        HttpResponseHandlingDelegate httpResponseHandlingDelegate = nullptr);
    ~AssetBundleLoader();
    AssetBundleLoader(const AssetBundleLoader&) = delete;
    AssetBundleLoader& operator=(const AssetBundleLoader&) = delete;

    // ---- The lists ----
    void UpdateAssetBundleList(const AssetBundleList& newList);
    // Throws KeyNotFoundException for an unknown identity.
    const AssetBundleList& GetAssetBundleListByIdentity(const std::string& identity) const;
    std::int64_t GetAssetBundlesWeight(const std::vector<std::string>& bundleNames) const;
    AssetBundleInfo AssetBundleInfoFromBundleName(const std::string& bundleName) const;
    std::vector<std::string> GetWholeBundleNames() const;
    // Throws KeyNotFoundException for a package no list holds.
    std::string GetAssetBundleDownloadUrl(const std::string& bundleName) const;

    // ---- Transfer ends ----
    // Held weakly: a listener goes with its last owner.
    void AddTransferEndedListener(const std::shared_ptr<TransferEnded>& listener);
    // The listeners, shared with the contexts the loader's requests are sent from.
    struct TransferSignal;

    // ---- The caches ----
    bool IsAssetBundleCachedOnMemory(const std::string& bundleName) const;
    bool IsAssetBundleCachedOnStorage(const std::string& bundleName) const;
    // Unloads every package in memory, then clears the package cache; false when it would not clear.
    bool CleanCachedAssetBundles();
    // Unloads every package in memory with every object loaded from it.
    bool UnloadOnMemoryAssetBundles();

    // ---- Downloads ----
    // One package into the package cache, then loaded. limitTick: UTC ticks past which a send that
    // has not finished is aborted; 0 for none.
    Routine DownloadAssetBundle(std::string bundleName, std::string connectionId, SharedHeaders requestHeader,
                                std::string url, std::uint32_t crc, Platform::Assets::Hash128 hash,
                                DownloadSucceeded succeeded, DownloadFailed failed, std::int64_t limitTick);
    // The same, through the response handling, keeping the package in memory. Failures are
    // reported under assetName.
    Routine DownloadAssetThenCacheAndLoadToMemory(std::string bundleName, std::string assetName,
                                                  std::string url, std::uint32_t crc, std::string hash,
                                                  LoadFailed failed, std::int64_t timeoutTick);

    // ---- Packages in memory, assets and scenes (AssetBundleLoaderLoads.cpp) ----
    // Loads assetName as an object of type, its package (and the packages it depends on) first.
    Routine LoadAsset(std::string assetName, std::type_index type, AssetLoaded loadSucceeded,
                      LoadFailed loadFailed, double timeoutSec = 0);
    Routine LoadScene(std::string assetName, Platform::Engine::LoadSceneMode mode, BundleLoaded loadSucceeded,
                      LoadFailed loadFailed, bool async = true, double timeoutSec = 0);
    Routine LoadAssetBundleOnMemory(std::string bundleName, std::string assetName, std::uint32_t crc,
                                    Platform::Assets::Hash128 hash, std::type_index type,
                                    AssetLoaded loadSucceeded, LoadFailed loadFailed,
                                    std::int64_t timeoutTick, bool isDependency = false,
                                    DependentNames loadingDependentBundleNames = nullptr);
    Routine LoadSceneAssetBundleOnMemory(std::string bundleName, std::string sceneAssetName,
                                         Platform::Engine::LoadSceneMode mode, std::uint32_t crc,
                                         Platform::Assets::Hash128 hash, BundleLoaded loadSucceeded,
                                         LoadFailed loadFailed, bool async = true,
                                         std::int64_t timeoutTick = 0, bool isDependency = false,
                                         DependentNames loadingDependentBundleNames = nullptr);
    // Fetches the package into the package cache only.
    Routine LoadAssetBundleThenNotUse(std::string bundleName, std::uint32_t crc,
                                      Platform::Assets::Hash128 hash, bool considerDependencies,
                                      BundleLoaded loadSucceeded, LoadFailed loadFailed,
                                      std::int64_t timeoutTick, bool isDependency = false,
                                      DependentNames loadingDependentBundleNames = nullptr);
    // Loads assetName of a package held in memory. Exactly one callback is called; an error the
    // success callback raises is logged.
    Routine LoadOnMemoryAssetAsync(std::string bundleName, std::string assetName, std::type_index type,
                                   AssetLoaded loadSucceeded, LoadFailed loadFailed);

    bool IsAssetExists(const std::string& assetName) const;
    // False for a package whose record lists no asset.
    bool IsBundleExists(const std::string& bundleName) const;
    std::string GetContainedAssetBundleName(const std::string& assetName) const;
    AssetBundleInfo AssetBundleInfoOfAsset(const std::string& assetName) const;
    std::vector<std::string> OnMemoryBundleNames() const;
    std::vector<std::string> OnMemoryAssetNames() const;
    void UnloadOnMemoryAssetBundle(const std::string& bundleName);
    void UnloadOnMemoryAsset(const std::string& assetNameName);

    // "failed to load/download dependent bundle:" and one entry per error.
    static std::string DependentBundleErrorsText(const std::vector<DependentBundleError>& errors);
    // The full name of an asset type, as a failure names it.
    static std::string TypeName(std::type_index type);

    static SharedHeaders BasicRequestHeaderDelegate(const std::string& url, SharedHeaders requestHeader);
    // 200 to 298 succeed; anything else fails with both status flags false.
    static void BasicResponseHandlingDelegate(const std::string& connectionId,
                                              const ResponseHeaders& responseHeader, int httpCode,
                                              const Package& data, const std::string& errorReason,
                                              SucceededAction succeeded, FailedAction failed);

    // The version key of a list's hash text (all zero for text that is not a hash, which no
    // package matches).
    static Platform::Assets::Hash128 HashOf(const std::string& text);

    HttpResponseHandlingDelegate httpResponseHandlingDelegate;
    AssetBundleGetRequestHeaderDelegate assetBundleGetRequestHeaderDelegate;
    std::unique_ptr<AssetBundleListStorage> bundleListStorage;
    std::vector<std::string> loadingAssetBundleNames;
    std::map<std::string, std::string> assetNamesAndAssetBundleNamesDict;
    std::map<std::string, Package> onMemoryCache;
    std::map<std::string, Platform::Assets::Hash128> hashCache;

private:
    enum class CourseKind { OnMemory, Scene, ThenNotUse };
    struct Course {
        CourseKind kind = CourseKind::OnMemory;
        std::string bundleName;
        // The asset or scene loaded at the end; for ThenNotUse, unused.
        std::string assetName;
        Platform::Engine::LoadSceneMode mode{};
        bool async = true;
        std::uint32_t crc = 0;
        Platform::Assets::Hash128 hash;
        std::type_index type = typeid(void);
        AssetLoaded assetLoaded;
        BundleLoaded bundleLoaded;
        LoadFailed loadFailed;
        std::int64_t timeoutTick = 0;
        bool isDependency = false;
        bool considerDependencies = true;
        DependentNames loadingDependentBundleNames;
    };
    // The course the three package routines share.
    Routine PackageCourse(Course course);
    Routine FetchThenNotUse(std::string bundleName, std::string url, std::uint32_t crc,
                            Platform::Assets::Hash128 hash, BundleLoaded loadSucceeded, LoadFailed loadFailed,
                            std::int64_t timeoutTick);
    // One package into the package cache through the response handling; failures are reported
    // under failedName.
    Routine FetchToCache(std::string bundleName, std::string failedName, std::string url, std::uint32_t crc,
                         Platform::Assets::Hash128 hash, SucceededAction onSucceeded, LoadFailed failed,
                         std::int64_t timeoutTick);
    Routine LoadSceneOnMemory(std::string bundleName, std::string sceneAssetName,
                              Platform::Engine::LoadSceneMode mode, bool async, BundleLoaded loadSucceeded,
                              LoadFailed loadFailed);

    std::shared_ptr<TransferSignal> m_transferEnded;
};

}  // namespace KestroFramework::AssetBundles
