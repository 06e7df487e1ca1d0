#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "framework/KestroStatus.h"
#include "framework/Purchase/ProductInfo.h"
#include "framework/Purchase/PurchaseRouterTypes.h"
#include "platform/core/OrderedMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpHeaders.h"

namespace Platform::Assets {
class AssetRequest;
class AssetHandle;
}  // namespace Platform::Assets
namespace Platform::Engine {
enum class LoadSceneMode;
}
namespace Platform::Engine {
class GameObject;
}

namespace KestroFramework {

namespace AssetBundles {
enum class AssetBundleLoadError;
}

class ICoroutineUpdater;
class EditorUpdator;
class KestroMainthreadDispatcher;

namespace Persistence::Files {
class FilePersistence;
}
namespace Purchase {
class PurchaseRouter;
}
namespace Persistence::URLCaching {
class URLCache;
}
namespace Persistence::HashHit {
class HashHit;
}
namespace Notification {
class Notifications;
}

// State of the purchase feature; only Loading, Ready and ReadyFailed are ever set.
enum class PurchaseFeatureState {
    Loading = 0,
    Ready = 1,
    ReadyRetry = 2,
    ReadyFailed = 3,
    Closing = 4,
    Closed = 5
};
namespace Connections::HTTP {
class HTTPConnection;
}

namespace AssetBundles {
class AssetBundleList;
class AssetBundleListDownloader;
class AssetBundleLoader;
class AssetBundlePreloader;
class PreloadList;
}  // namespace AssetBundles

namespace AppManifest {
class AppManifestStore;
class RuntimeManifestObject;
struct BuildManifestObject;
}  // namespace AppManifest

// The app framework: one object per process, made by the engine's start hook before the first
// scene. Its static operations, named by area (Auth_, Persist_, Manifest_, AssetBundle_, Purchase_,
// Http_, Debug_), act on the one instance; each area's operations live in a .cpp file of their own.
// Everything but Mainthread_Commit belongs to the main thread.
class Kestro {
public:
    using Routine = Platform::Engine::Routine;
    // Request headers in the order they go out; setting a name again keeps its place.
    using HeaderDictionary = Platform::OrderedMap<std::string, std::string>;
    using Bytes = std::vector<std::uint8_t>;
    // A request or reply body as the caller gave or received it: none, text or bytes.
    using HttpData = std::variant<std::monostate, std::string, Bytes>;

    // A request's header dictionary is shared: whoever it is handed to may add to it in place.
    using SharedHeaders = std::shared_ptr<HeaderDictionary>;
    // Response headers (names compare without regard to letter case); absent when none came.
    using ResponseHeaders = std::optional<Platform::Net::HttpHeaders>;

    using SucceededAction = std::function<void(const std::string& connectionId, const HttpData& data)>;
    using FailedAction = std::function<void(const std::string& connectionId, int code,
                                            const std::string& reason, KestroStatus status)>;
    using TextSucceededAction = std::function<void(const std::string& connectionId, const std::string& data)>;
    using BytesSucceededAction = std::function<void(const std::string& connectionId, const Bytes& data)>;

    // How the framework object lends its header hook and its response handling to its routers.
    using HttpRequestHeaderDelegate =
        std::function<SharedHeaders(const std::string& method, const std::string& url,
                                    SharedHeaders requestHeader, const HttpData& data)>;
    using HttpResponseHandlingDelegate =
        std::function<void(const std::string& connectionId, const ResponseHeaders& responseHeader,
                           int httpCode, const HttpData& data, const std::string& errorReason,
                           SucceededAction succeeded, FailedAction failed)>;
    using AssetBundleListGetRequestHeaderDelegate =
        std::function<SharedHeaders(const std::string& url, SharedHeaders requestHeader)>;
    using AssetBundlePreloadListGetRequestHeaderDelegate =
        std::function<SharedHeaders(const std::string& url, SharedHeaders requestHeader)>;
    using AssetBundleGetRequestHeaderDelegate =
        std::function<SharedHeaders(const std::string& url, SharedHeaders requestHeader)>;

    // Whether the package lists are present (the package feature's state).
    enum class AssetBundlesFeatureState { None = 0, ListDownoading = 1, Ready = 2 };

    class AuthRouter;

    // The codes a purchase failure carries.
    struct ErrorCodes {
        int purchaseErrorCode = 0;
        int httpErrorCode = 0;
    };

    // The answer of a list-update override point: whether to fetch, and from where.
    struct ShouldRequestOrNot {
        bool doOrNot = false;
        std::string url;

        ShouldRequestOrNot() = default;
        explicit ShouldRequestOrNot(std::string url) : doOrNot(true), url(std::move(url)) {}
        static ShouldRequestOrNot Yes(std::string url) { return ShouldRequestOrNot(std::move(url)); }
        static ShouldRequestOrNot No() { return ShouldRequestOrNot(); }
    };

    class KestroParameters {};

    // A refusal of a request that was never sent, reported one frame later like any network failure.
    class ConnectionErrorInstance {
    public:
        ConnectionErrorInstance(std::string connectionId, std::string reason, KestroStatus status,
                                FailedAction failed);

        // Waits one frame, then calls failed(connectionId, code, reason, status) once. The routine holds
        // copies, so this object may go before it runs.
        Routine Coroutine() const;

        std::string connectionId;
        static constexpr int code = 10401;
        std::string reason;
        FailedAction failed;
        KestroStatus status;
    };

    explicit Kestro(std::string basePath);
    ~Kestro();
    Kestro(const Kestro&) = delete;
    Kestro& operator=(const Kestro&) = delete;

    // ---- Framework object, boot and dispatcher (Kestro.cpp, KestroBoot.cpp) ----

    // The engine's start hook: a framework over the persistent data folder becomes the instance.
    static void EntryPoint();
    // The same over basePath; replaces the instance.
    static void TestEntryPoint(std::string basePath);
    // Any thread.
    static void Mainthread_Commit(Routine routine);
    static void Shutdown();
    // Clears every test switch but forceAppUpdated.
    static void ResetAllForceSetting();
    static void Debug_SetOverridePoint_OnNewAppRequested(std::function<void(const std::string&)> action);

    Routine OnBootApplication();
    // Calls result with true when the domain "framework" holds no file (names beginning with "."
    // not counted, a missing folder counting as empty).
    Routine IsFirstBoot(std::function<void(bool)> result);

    // The dispatcher the framework commits to; null once a game's dispatcher has been destroyed.
    ICoroutineUpdater* MainthreadDispatcher() const;
    // Whether the engine was running the game when this object was made (else a tool's process).
    bool IsPlaying() const noexcept { return m_isPlaying; }
    const std::string& BasePath() const noexcept { return m_basePath; }

    // ---- Boot steps, filled by their areas ----
    void InitializeAppManifest();         // KestroManifest.cpp
    void InitializeAssetBundleFeature();  // KestroAssetBundles.cpp
    void Authenticate(bool isFirstBoot, std::function<void()> onAuthenticatedAction);  // KestroAuth.cpp

    // ---- Runtime manifest (KestroManifest.cpp) ----
    static AppManifest::BuildManifestObject& Manifest_GetBuildManifest();
    static const Platform::OrderedMap<std::string, std::string>& Manifest_GetAppManifest();
    static bool Manifest_UpdateRuntimeManifest(const AppManifest::RuntimeManifestObject& updated);
    // The live object.
    static AppManifest::RuntimeManifestObject& Manifest_LoadRuntimeManifest();
    // "identity:version" of every list, joined with ",".
    static std::string Manifest_ResourceVersionDescription();
    static void Debug_Manifest_RenewRuntimeManifest();
    bool OnOverwriteRuntimeManifest(const std::string& data);
    std::string OnLoadRuntimeManifest();
    void OnRestoreRuntimeManifest();
    void OnUpdateToNewAssetBundleList(const std::string& updatedAssetBundleListIdentity,
                                      const std::string& newVersion);

    // ---- Response handling and maintenance (KestroResponseHandling.cpp, KestroMaintenance.cpp) ----

    // Every answer to a framework request passes here: calls exactly one of succeeded and failed, at
    // once. 599 is maintenance (the maintenance reaction is committed), 400 an authentication failure
    // (a token refresh starts when logged on); after a success, "resversion" can start a list update and
    // "appversion" announces a new app version.
    void HttpResponseHandling(const std::string& connectionId, const ResponseHeaders& responseHeader,
                              int httpCode, const HttpData& data, const std::string& errorReason,
                              SucceededAction succeeded, FailedAction failed);
    bool CheckMaintenance(int httpCode, const ResponseHeaders& responseHeader);
    bool CheckAuthFailed(int httpCode, const ResponseHeaders& responseHeader);
    bool IsMaintenance(int httpCode, const ResponseHeaders& responseHeader) const;
    bool IsAuthFailed(int httpCode, const ResponseHeaders& responseHeader) const;
    bool IsUnderMaintenance(int httpCode, const ResponseHeaders& responseHeader) const;
    bool IsUnauthorized(int httpCode, const ResponseHeaders& responseHeader) const;
    // A "resversion" value split into (identity, version) pairs, in order: items at ",", the identity
    // before an item's first ":", the version up to its second. An item without ":" has no version.
    static std::vector<std::pair<std::string, std::optional<std::string>>>
    GetListIdentityAndNewVersionDescriptions(const std::string& source);

    // ---- Asset-package lists (KestroAssetBundleLists.cpp) ----
    enum class ListDownloadResult { AlreadyDownloaded = 0, ListDownloaded = 1 };
    enum class ListDownloadError {
        KestroNotReady = 0,
        AlreadyDownloading = 1,
        FailedToDownload = 2,
        FailedToStoreDownloadedAssetBundleList = 3,
        NotCointainedInRuntimeManifestOrOther = 4,
    };
    struct ListDownloadErrorAndCode {
        ListDownloadError error = ListDownloadError::KestroNotReady;
        int code = 0;
    };
    using ListDownloadSucceeded = std::function<void(ListDownloadResult result)>;
    using ListDownloadFailed =
        std::function<void(ListDownloadErrorAndCode error, const std::string& reason, KestroStatus status)>;
    static constexpr double LIST_DOWNLOAD_TIMEOUT_SEC = 10.0;

    // False, and nothing written, for an identity that is not one plain file name.
    bool StoreAssetBundleListToStorage(const AssetBundles::AssetBundleList& list);
    // Every stored copy in listing order; one that does not parse is skipped and logged.
    std::vector<AssetBundles::AssetBundleList> LoadAssetBundleListsFromStorage();
    bool DeleteAssetBundleListsFromStorage();
    static std::vector<AssetBundles::AssetBundleList> AssetBundle_AssetBundleLists();
    // listDownloadUrl/identity/Android/version/ of the first manifest entry of the identity; throws
    // KeyNotFoundException for an identity the manifest lacks.
    std::string OnAssetBundleListDownloadUrlRequired(const std::string& listIdentity);
    std::string OnAssetBundleDownloadUrlRequired(const std::string& listIdentity);
    std::vector<std::string> OnAssetBundleListUrlsRequired();
    static void AssetBundle_DownloadAssetBundleListsIfNeed(ListDownloadSucceeded downloadSucceeded,
                                                           ListDownloadFailed downloadFailed,
                                                           double timeoutSec = LIST_DOWNLOAD_TIMEOUT_SEC);
    static void AssetBundle_DownloadAssetBundleListFromUrlManually(
        std::string listUrl, ListDownloadSucceeded downloadSucceeded, ListDownloadFailed downloadFailed,
        double timeoutSec = LIST_DOWNLOAD_TIMEOUT_SEC);
    void Internal_AssetBundle_DownloadAssetBundleListFromUrl(std::vector<std::string> listUrls,
                                                             ListDownloadSucceeded downloadSucceeded,
                                                             ListDownloadFailed downloadFailed,
                                                             double timeoutSec = LIST_DOWNLOAD_TIMEOUT_SEC);
    // Makes the loader when there is none (its hooks forward to this object's fields) and hands it the list.
    void ReadyLoaderAndPreloader(const AssetBundles::AssetBundleList& list);
    // The list downloader, made with forwarding hooks on first use.
    AssetBundles::AssetBundleListDownloader& ListDownloader();
    static std::string AssetBundlesFeatureStateName(AssetBundlesFeatureState state);

    static Routine DefaultOnMaintenance();
    static void Maintenance_SetOnMaintenance(std::function<Routine()> action);

    // ---- Authentication (KestroAuth.cpp, AuthRouter.cpp) ----
    static bool Auth_IsAuthenticated();
    static void Auth_SetOnAuthenticated(std::function<void()> action);
    static void Auth_SetOnBootAuthFailed(std::function<void(int, const std::string&)> action);
    static void Auth_SetOnRefreshAuthFailed(std::function<void(int, const std::string&)> action);
    static bool Auth_AttemptAuthenticationIfNeed();
    static void Auth_Logout(std::function<void()> succeeded, std::function<void(const std::string&)> failed);

    // The hooks of the boot, refresh and logout, as this client fills them; each routine ends in its
    // first step.
    Routine OnBootAuthRequest(
        std::function<void(SharedHeaders header, std::string data)> setHeaderAndDataToRequest);
    Routine OnBootAuthResponse(ResponseHeaders responseHeader, std::string data,
                               std::function<void(int, const std::string&)> bootAuthFailed);
    Routine OnTokenRefreshRequest(
        std::function<void(SharedHeaders header, std::string data)> setHeaderToRequest);
    Routine OnTokenRefreshResponse(ResponseHeaders responseHeader, std::string data,
                                   std::function<void(int, const std::string&)> refreshFailed);
    Routine OnLogout(std::function<void()> succeeded, std::function<void(const std::string&)> failed);

    // ---- Package feature, as far as requests need it (KestroAssetBundles.cpp) ----
    // The identities of the package lists the app uses, in runtime-manifest order.
    std::vector<std::string> LoadAppUsingAssetBundleListIdentities();
    // Starts the update of lists announced by a reply.
    void DownloadNewAssetBundleList(std::vector<std::string> urls);
    SharedHeaders OnAssetBundleListGetRequest(const std::string& url, SharedHeaders requestHeader);
    SharedHeaders OnAssetBundlePreloadListGetRequest(const std::string& url, SharedHeaders requestHeader);
    SharedHeaders OnAssetBundleGetRequest(const std::string& url, SharedHeaders requestHeader);

    // ---- Package feature state and list updates (KestroAssetBundles.cpp) ----
    enum class NewListDownloaderState { Ready = 0, Downloading = 1 };
    enum class CurrentUsingBundleCondition {
        UsingAssetsAreChanged = 0,
        NoUsingAssetsChanged = 1,
        AlreadyUpdated = 2
    };
    enum class AssetBundlesError {
        KestroNotReady = 0,
        NeedToDownloadAssetBundleList = 1,
        ListLoading = 2,
        FailedToDiscardList = 3
    };
    enum class FactoryResetError {
        UnloadAssetBundles_Failed = 0,
        DeleteAllStorageCache_Failed = 1,
        DiscardAssetBundleList_Failed = 2
    };
    using AssetBundlesFailed = std::function<void(AssetBundlesError error, const std::string& reason)>;
    using ShouldUpdateToNewAssetBundleListAction = std::function<void(
        CurrentUsingBundleCondition condition, std::function<void()> proceed, std::function<void()> cancel)>;
    using OnAssetBundleListUpdatedAction =
        std::function<void(CurrentUsingBundleCondition condition, std::function<void()> ready)>;
    using OnRequestNewAssetBundleListAction =
        std::function<ShouldRequestOrNot(const std::string& identity, const std::string& version)>;
    // The error kind's name, as the refusal texts carry it.
    static std::string AssetBundlesErrorName(AssetBundlesError error);

    static bool AssetBundle_IsAssetBundleFeatureReady();
    // The gate of every package query: true in Ready. Otherwise failed is called, at once when there
    // is no framework object, else one frame later through the dispatcher.
    static bool CheckAssetBundlesFeatureCondition(AssetBundlesFailed failed);
    static Routine FailEnumerationEmitter(std::function<void()> failAct);
    CurrentUsingBundleCondition GetCurrentAssetBundleUsingCondition(
        const AssetBundles::AssetBundleList& newList);
    ShouldRequestOrNot DefaultOnRequestNewAssetBundleList(const std::string& identity,
                                                          const std::string& version);
    Routine RunAllUpdateCoroutine(std::vector<std::string> urls);
    Routine CustomEndCor(std::string url);
    Routine OnUpdatingListReceived(AssetBundles::AssetBundleList newList);
    Routine OnNewAssetBundleListStoreFailed(std::string reason);
    static void AssetBundle_DiscardAssetBundleList(std::function<void()> onDiscarded,
                                                   AssetBundlesFailed onDiscardFailed);
    static bool AssetBundle_DeleteAllStorageCache();
    static void AssetBundle_FactoryReset(std::function<void()> succeeded,
                                         std::function<void(FactoryResetError, const std::string&)> failed);
    static AssetBundlesFeatureState Debug_AssetBundle_FeatureState();
    static void Debug_SetOverridePoint_ShouldRequestNewAssetBundleList(
        OnRequestNewAssetBundleListAction debugAct);
    static void Debug_SetOverridePoint_ShouldUpdateToNewAssetBundleList(
        ShouldUpdateToNewAssetBundleListAction debugAct);
    static void Debug_SetOnOverridePoint_OnAssetBundleListUpdated(OnAssetBundleListUpdatedAction debugAct);

    // ---- Package operations (KestroAssetBundleOperations.cpp) ----
    using AssetLoadFailed =
        std::function<void(const std::string& name, AssetBundles::AssetBundleLoadError error,
                           const std::string& reason, KestroStatus status)>;
    using AssetHandleLoaded =
        std::function<void(const std::string& assetName, const Platform::Assets::AssetHandle& asset)>;
    using BundleNamesReady = std::function<void(const std::vector<std::string>& bundleNames)>;

    static bool AssetBundle_IsAssetExist(const std::string& assetName);
    static bool AssetBundle_IsAssetBundleExist(const std::string& bundleName);
    static std::int64_t AssetBundle_GetAssetBundlesWeight(const std::vector<std::string>& bundleNames);
    static std::vector<std::string> AssetBundle_GetOnMemoryAssetBundleNames();
    static void AssetBundle_CachedBundleNames(BundleNamesReady onBundleNamesReady,
                                              AssetBundlesFailed onError);
    static void AssetBundle_NotCachedBundleNames(BundleNamesReady onBundleNamesReady,
                                                 AssetBundlesFailed onError);
    // Loads assetName as an object of type (KestroAssetBundleLoad.h has the typed form); exactly
    // one of the callbacks is called, never in this call unless there is no framework object.
    static void AssetBundle_LoadAsset(const std::string& assetName, std::type_index type,
                                      AssetHandleLoaded loadSucceeded, AssetLoadFailed loadFailed);
    static void AssetBundle_LoadScene(const std::string& assetName, Platform::Engine::LoadSceneMode mode,
                                      std::function<void(const std::string&)> loadSucceeded,
                                      AssetLoadFailed loadFailed, bool async = true);
    static bool AssetBundle_UnloadOnMemoryAssetBundles();
    static void AssetBundle_UnloadOnMemoryAssetBundle(const std::string& bundleName);
    static void AssetBundle_UnloadOnMemoryAsset(const std::string& assetName);
    Routine GetCachedAssetBundleNames(BundleNamesReady onBundleNamesReady);
    Routine GetNotCachedAssetBundleNames(BundleNamesReady onBundleNamesReady);

    // ---- Preloads (KestroAssetBundlePreload.cpp) ----
    using PreloadProgress = std::function<void(double progress)>;
    using PreloadDone = std::function<void()>;
    using PreloadFailed = std::function<void(int code, const std::string& reason, KestroStatus status)>;
    using BundlePreloadFailed = AssetLoadFailed;
    using BeforePreloading = std::function<void(const std::vector<std::string>& willLoadBundleNames,
                                                std::function<void()> proceed, std::function<void()> cancel)>;
    using DownloadSizeDone = std::function<void(int fileCount, std::int64_t totalBytes)>;

    static void AssetBundle_Preload(const std::string& preloadListUrl, BeforePreloading onBeforePreloading,
                                    PreloadProgress progress, PreloadDone done,
                                    PreloadFailed preloadListDownloadFailed,
                                    BundlePreloadFailed bundleDownloadFailed, int maxParallelCount,
                                    double timeoutSec = 10.0);
    static void AssetBundle_PreloadByList(const AssetBundles::PreloadList& preloadList,
                                          BeforePreloading onBeforePreloading, PreloadProgress progress,
                                          PreloadDone done, PreloadFailed preloadListDownloadFailed,
                                          BundlePreloadFailed bundleDownloadFailed, int maxParallelCount,
                                          double timeoutSec = 0.0);
    static void AssetBundle_CheckDownloadSize(const AssetBundles::PreloadList& preloadList,
                                              DownloadSizeDone done, PreloadFailed preloadListDownloadFailed);

    // ---- Request methods and headers (KestroHttp.cpp) ----
    // Each answers the request's connection id at once; the outcome arrives through succeeded or
    // failed on a later frame. Refused before sending: "Kestro is null." or "not authenticated." (10401).
    static std::string Http_Get(const std::string& url, TextSucceededAction succeeded, FailedAction failed,
                                SharedHeaders additionalHeader = nullptr, double timeoutSec = 5.0,
                                std::optional<std::string> userConnectionId = std::nullopt);
    static std::string Http_Post(const std::string& url, const std::string& data,
                                 TextSucceededAction succeeded, FailedAction failed,
                                 SharedHeaders additionalHeader = nullptr, double timeoutSec = 5.0,
                                 std::optional<std::string> userConnectionId = std::nullopt);
    static std::string Http_Put(const std::string& url, const std::string& data,
                                TextSucceededAction succeeded, FailedAction failed,
                                SharedHeaders additionalHeader = nullptr, double timeoutSec = 5.0,
                                std::optional<std::string> userConnectionId = std::nullopt);
    static std::string Http_Delete(const std::string& url, TextSucceededAction succeeded, FailedAction failed,
                                   SharedHeaders additionalHeader = nullptr, double timeoutSec = 5.0,
                                   std::optional<std::string> userConnectionId = std::nullopt);
    static std::string Http_GetByBytes(const std::string& url, BytesSucceededAction succeeded,
                                       FailedAction failed, SharedHeaders additionalHeader = nullptr,
                                       double timeoutSec = 5.0,
                                       std::optional<std::string> userConnectionId = std::nullopt);
    static std::string Http_PostByBytes(const std::string& url, const std::string& data,
                                        BytesSucceededAction succeeded, FailedAction failed,
                                        SharedHeaders additionalHeader = nullptr, double timeoutSec = 5.0,
                                        std::optional<std::string> userConnectionId = std::nullopt);
    static std::string Http_PutByBytes(const std::string& url, const std::string& data,
                                       BytesSucceededAction succeeded, FailedAction failed,
                                       SharedHeaders additionalHeader = nullptr, double timeoutSec = 5.0,
                                       std::optional<std::string> userConnectionId = std::nullopt);
    // data reaches only the header hook: a DELETE carries no body.
    static std::string Http_DeleteByBytes(const std::string& url, const std::string& data,
                                          BytesSucceededAction succeeded, FailedAction failed,
                                          SharedHeaders additionalHeader = nullptr, double timeoutSec = 5.0,
                                          std::optional<std::string> userConnectionId = std::nullopt);
    // Logs the first address of url's host first; throws when the URL does not parse or the host does
    // not resolve (nothing is sent then).
    static std::string Http_Post(const std::string& url, const Bytes& data, BytesSucceededAction succeeded,
                                 FailedAction failed, SharedHeaders additionalHeader = nullptr,
                                 double timeoutSec = 5.0,
                                 std::optional<std::string> userConnectionId = std::nullopt);
    static std::string Http_Put(const std::string& url, const Bytes& data, BytesSucceededAction succeeded,
                                FailedAction failed, SharedHeaders additionalHeader = nullptr,
                                double timeoutSec = 5.0,
                                std::optional<std::string> userConnectionId = std::nullopt);

    // Completes the load of a built-in resource of kind T (KestroRequestCoroutine.h).
    template <class T>
    static Routine RequestCoroutine(std::string assetName,
                                    std::shared_ptr<Platform::Assets::AssetRequest> request,
                                    std::function<void(const std::string&, std::shared_ptr<T>)> succeeded,
                                    std::function<void(const std::string&, AssetBundles::AssetBundleLoadError,
                                                       const std::string&, KestroStatus)>
                                        loadFailed);

    void AddFrameworkHeaderParam(HeaderDictionary& additionalRequestHeaders);
    std::string OnAppVersionRequired();
    std::string OnResourceVersionRequired();
    SharedHeaders OnHttpRequest(const std::string& method, const std::string& url,
                                SharedHeaders requestHeader, const HttpData& data);
    bool OnValidateHttpResponse(const std::string& method, const std::string& url,
                                const ResponseHeaders& responseHeader, const std::string& data,
                                std::string& reason);
    bool OnValidateHttpResponse(const std::string& method, const std::string& url,
                                const ResponseHeaders& responseHeader, const Bytes& data,
                                std::string& reason);

    // ---- File persistence (KestroPersist.cpp) ----
    static bool Persist_IsExist(const std::string& domain, const std::string& filePath);
    static bool Persist_Update(const std::string& domain, const std::string& filePath,
                               const std::string& data);
    static bool Persist_Append(const std::string& domain, const std::string& filePath,
                               const std::string& data);
    static std::string Persist_Load(const std::string& domain, const std::string& filePath);
    static bool Persist_Delete(const std::string& domain, const std::string& filePath);
    static bool Persist_DeleteByDomain(const std::string& domain);
    static std::vector<std::string> Persist_FileNamesInDomain(const std::string& domain);
    static std::vector<std::string> Persist_DirectoryNamesInDomain(const std::string& domain);
    static void Persist_Update(const std::string& domain, const std::string& filePath,
                               const std::string& data, std::function<void()> onSucceeded,
                               std::function<void(const std::string&)> onFailed);
    static void Persist_Update(const std::string& domain, const std::string& filePath, Bytes data,
                               std::function<void()> onSucceeded,
                               std::function<void(const std::string&)> onFailed);
    static void Persist_Append(const std::string& domain, const std::string& filePath,
                               const std::string& data, std::function<void()> onSucceeded,
                               std::function<void(const std::string&)> onFailed);
    static void Persist_Append(const std::string& domain, const std::string& filePath, Bytes data,
                               std::function<void()> onSucceeded,
                               std::function<void(const std::string&)> onFailed);
    static void Persist_Load(const std::string& domain, const std::string& filePath,
                             std::function<void(const std::string&)> onSucceeded,
                             std::function<void(const std::string&)> onFailed);
    static void Persist_Load(const std::string& domain, const std::string& filePath,
                             std::function<void(const Bytes&)> onSucceeded,
                             std::function<void(const std::string&)> onFailed);
    static void Persist_Delete(const std::string& domain, const std::string& filePath,
                               std::function<void()> onSucceeded,
                               std::function<void(const std::string&)> onFailed);
    static void Persist_DeleteByDomain(const std::string& domain, std::function<void()> onSucceeded,
                                       std::function<void(const std::string&)> onFailed);

    // ---- Purchase (KestroPurchase.cpp) ----
    using PurchaseFailedAction = std::function<void(const std::string& purchaseId, ErrorCodes codes,
                                                    const std::string& reason, KestroStatus status)>;
    // Logged on, the feature ready and its router ready for a purchase.
    static bool Purchase_IsReady();
    // The products on sale while Purchase_IsReady holds; empty otherwise.
    static std::vector<::KestroFramework::Purchase::ProductInfo> Purchase_ProductInfos();
    static bool Purchase_NeedAttemptReadyPurchase();
    // Sets the feature up again after it failed to get ready.
    static void Purchase_AttemptReadyPurcase();
    // Starts a purchase. done receives the shop's grant reply unchanged; failed the router's error, the
    // HTTP code or -1, the reason and whether a shop request met maintenance or an auth failure. When
    // Purchase_IsReady does not hold, only a warning is logged and neither is ever called.
    static void Purchase(const std::string& purchaseId, const std::string& productId,
                         std::function<void(const std::string&)> done, PurchaseFailedAction failed);
    static void Purchase_DEBUG_Shutdown();
    static void Purchase_DEBUG_Reload();
    // A new router, unless the current one is in the middle of a purchase (then it is kept).
    void ReloadPurchasability();
    std::vector<::KestroFramework::Purchase::ProductInfo> OnLoadProductsResponse(
        const std::string& responseData);
    void OnPurchaseReady();
    Routine OnPurchaseReadyFailed(::KestroFramework::Purchase::PurchaseReadyError err, int code,
                                  std::string reason, KestroStatus status);
    std::string OnTicketRequest(const std::string& choosedProductId);
    // Throws ParseException for a reply that is not a JSON object.
    std::string OnTicketResponse(const std::string& ticketData);
    void onPaidPurchaseDoneInBackground(const std::string& backgroundPurchasedProductId);

    // ---- Toolbox: URL cache, hash-hit store, URL scheme, information view, built-in resources ----
    // (KestroURLCaching.cpp and .h, KestroHashHit.cpp, KestroNotification.cpp, KestroInfo.cpp,
    // KestroResources.cpp and .h.) Nothing in the client calls them at present.
    using URLCacheLoadFailed = std::function<void(int code, const std::string& reason)>;
    // Hands domain/url's body to onLoaded as the object bytesToTConverter makes of it, fetching it
    // only when neither memory nor storage holds that version (the query) of the URL.
    template <class T>
    static void Persist_URLCaching_Load(std::string domain, std::string url,
                                        std::function<std::shared_ptr<T>(const Bytes&)> bytesToTConverter,
                                        std::function<void(std::shared_ptr<T>)> onLoaded,
                                        URLCacheLoadFailed onLoadFailed,
                                        SharedHeaders requestHeader = nullptr);
    // The same with the entry named after key ("https://" put in front when missing) instead of url.
    template <class T>
    static void Persist_URLCaching_Load(std::string domain, std::string key, std::string url,
                                        std::function<std::shared_ptr<T>(const Bytes&)> bytesToTConverter,
                                        std::function<void(std::shared_ptr<T>)> onLoaded,
                                        URLCacheLoadFailed onLoadFailed,
                                        SharedHeaders requestHeader = nullptr);
    // Forgets every stored version of url; a URL that does not parse is logged and changes nothing.
    static void Persist_URLCaching_Purge(const std::string& domain, const std::string& url);
    static void Persist_URLCaching_PurgeByDomain(const std::string& domain);
    Persistence::URLCaching::URLCache& URLCaching();

    static void Persist_CacheHashes(const std::string& domain, std::vector<std::string> items,
                                    std::function<void()> onSucceeded,
                                    std::function<void(const std::string&)> onFailed);
    static bool Persist_HitHash(const std::string& domain, const std::string& item);
    static void Persist_ClearOnMemoryHashCache();
    static int Debug_Persist_HashCountByDomain(const std::string& domain, char32_t index);
    Persistence::HashHit::HashHit& HashHitStore();

    using URLSchemeParameters = Platform::OrderedMap<std::string, std::string>;
    static void Notification_SetURLSchemeReceiver(std::function<void(const URLSchemeParameters&)> onReceive);
    Notification::Notifications& Notifications();

    // Loads url into a rich-text view under scrollView's "Content" object; the view reports to the
    // component of scrollView that handles its events. Throws InvalidOperationException when
    // scrollView has no such component or no "Content" object. viewName: the view's standard name
    // when absent.
    static void Info_Show(Platform::Engine::GameObject& scrollView, const std::string& url,
                          std::optional<std::string> viewName = std::nullopt);

    template <class T>
    static void Resources_LoadAsset(std::string assetPath,
                                    std::function<void(const std::string&, std::shared_ptr<T>)> succeeded,
                                    std::function<void(const std::string&, AssetBundles::AssetBundleLoadError,
                                                       const std::string&, KestroStatus)>
                                        failed);
    // Unloads one asset that Resources_LoadAsset handed out; anything else is left alone.
    static void Resources_Unload(const std::shared_ptr<void>& obj);
    // Remembers how to unload a built-in resource handed out.
    static void RememberBuiltInResource(const std::shared_ptr<void>& object,
                                        std::shared_ptr<Platform::Assets::AssetRequest> request);

    // ---- Tests ----

    // Every static of the framework, so a test can put back what it found.
    struct StaticsForTesting;
    static std::shared_ptr<StaticsForTesting> SaveStaticsForTesting();
    // Shuts down every framework made since the save, releases them and restores the statics.
    static void RestoreStaticsForTesting(std::shared_ptr<StaticsForTesting> saved);

    // ---- Fields ----

    std::unique_ptr<Persistence::Files::FilePersistence> _kestroFilePersistence;
    std::unique_ptr<AppManifest::AppManifestStore> _appManifestStore;
    std::unique_ptr<Connections::HTTP::HTTPConnection> _kestroHttp;
    // Absent until authentication starts.
    std::unique_ptr<AuthRouter> _kestroAuthRouter;
    AssetBundlesFeatureState assetBundleFeatState = AssetBundlesFeatureState::None;
    // Asked for each announced list version the app uses: whether to fetch it, and from where.
    std::function<ShouldRequestOrNot(const std::string& identity, const std::string& version)>
        OnRequestNewAssetBundleList;
    std::unique_ptr<AssetBundles::AssetBundleListDownloader> _assetBundleListDownloader;
    std::unique_ptr<AssetBundles::AssetBundleLoader> _assetBundleLoader;
    std::unique_ptr<AssetBundles::AssetBundlePreloader> _assetBundlePreloader;
    NewListDownloaderState newListDownloaderState = NewListDownloaderState::Ready;
    ShouldUpdateToNewAssetBundleListAction ShouldUpdateToNewAssetBundleList;
    OnAssetBundleListUpdatedAction OnAssetBundleListUpdated;

    HttpRequestHeaderDelegate httpRequestHeaderDelegate;
    HttpResponseHandlingDelegate httpResponseHandlingDelegate;
    AssetBundleListGetRequestHeaderDelegate assetBundleListGetRequestHeaderDelegate;
    AssetBundlePreloadListGetRequestHeaderDelegate assetBundlePreloadListGetRequestHeaderDelegate;
    AssetBundleGetRequestHeaderDelegate assetBundleGetRequestHeaderDelegate;

    std::function<void()> onAuthenticated;
    std::function<void(int code, const std::string& reason)> onBootAuthFailed;
    std::function<void(int code, const std::string& reason)> onRefreshAuthFailed;
    std::function<Routine()> onMaintenanceAction;
    // Replaced by the header dictionary of each boot or refresh request; nothing reads it.
    SharedHeaders RequestHeader;
    std::function<void(const std::string& newAppVersion)> OnNewAppRequested;

    // The one instance (null before the start hook ran).
    static inline Kestro* kestro = nullptr;

    // Test switches: nothing in the client sets them.
    static inline bool forceFailFirstBoot = false;
    static inline bool forceFailTokenRefresh = false;
    static inline bool forceFailAuthentication = false;
    static inline bool forceFailHttp = false;
    static inline bool forceSetHttpCodeAsUnauthorized = false;
    static inline bool forceMaintenance = false;
    static inline bool forceAppUpdated = false;

    std::shared_ptr<::KestroFramework::Purchase::PurchaseRouter> _purchaseRouter;
    PurchaseFeatureState purchaseState = PurchaseFeatureState::Loading;
    // The maintenance and auth-failed flags of the last failing shop request since the last reset.
    static inline KestroStatus purchaseErrorStatus{};

    // Made on first use of their operations.
    std::shared_ptr<Persistence::URLCaching::URLCache> _urlCache;
    std::shared_ptr<Persistence::HashHit::HashHit> _hashHit;
    std::shared_ptr<Notification::Notifications> _notifications;

private:
    // The boot step: manifest, package feature, authentication, in this order.
    void BootStep(bool isFirstBoot);
    // The instance, or NullReferenceException.
    static Kestro& Require();

    std::string m_basePath;
    bool m_isPlaying = false;
    Platform::Engine::WeakRef<KestroMainthreadDispatcher> m_dispatcher;
    std::unique_ptr<EditorUpdator> m_editorUpdator;
};

}  // namespace KestroFramework
