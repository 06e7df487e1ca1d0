#include <map>
#include <memory>

#include "framework/AppManifest/AppManifestStore.h"
#include "framework/AppManifest/RuntimeManifestObject.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/AssetBundles/AssetBundleListDownloader.h"
#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/ICoroutineUpdater.h"
#include "framework/Kestro.h"
#include "framework/Settings/AssetBundles/AssetBundlesSettings.h"
#include "platform/assets/PackageCache.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace KestroFramework {

using AssetBundles::AssetBundleList;
using Platform::Engine::Wait::NextFrame;
using Settings::AssetBundles::AssetBundlesSettings;

namespace {

// Puts the update guard back however the update ends, disposal by the dispatcher included.
class UpdateGuardReset {
public:
    explicit UpdateGuardReset(Kestro& kestro) : m_kestro(kestro) {}
    ~UpdateGuardReset() { m_kestro.newListDownloaderState = Kestro::NewListDownloaderState::Ready; }
    UpdateGuardReset(const UpdateGuardReset&) = delete;
    UpdateGuardReset& operator=(const UpdateGuardReset&) = delete;

private:
    Kestro& m_kestro;
};

// One step of routine; an error is logged and ends it. False once it has ended.
bool StepLogged(Platform::Engine::Routine& routine, const std::string& what) {
    try {
        return routine.MoveNext();
    } catch (...) {
        Platform::Log::Error(what + " failed: " + Platform::DescribeException(std::current_exception()));
        routine.Dispose();
        return false;
    }
}

}  // namespace

std::string Kestro::AssetBundlesErrorName(AssetBundlesError error) {
    switch (error) {
        case AssetBundlesError::KestroNotReady:
            return "KestroNotReady";
        case AssetBundlesError::NeedToDownloadAssetBundleList:
            return "NeedToDownloadAssetBundleList";
        case AssetBundlesError::ListLoading:
            return "ListLoading";
        case AssetBundlesError::FailedToDiscardList:
            return "FailedToDiscardList";
        default:
            return std::to_string(static_cast<int>(error));
    }
}

void Kestro::InitializeAssetBundleFeature() {
    // The downloader's hooks forward to this object's fields at the moment of each call.
    ListDownloader();
    const std::vector<AssetBundleList> stored = LoadAssetBundleListsFromStorage();
    bool everyListStored = true;
    for (const auto& identity : LoadAppUsingAssetBundleListIdentities()) {
        bool found = false;
        for (const auto& list : stored) {
            found = found || list.identity == identity;
        }
        everyListStored = everyListStored && found;
    }
    if (!everyListStored) {
        assetBundleFeatState = AssetBundlesFeatureState::None;
        return;
    }
    for (const auto& list : stored) {
        ReadyLoaderAndPreloader(list);
    }
    assetBundleFeatState = AssetBundlesFeatureState::Ready;
}

bool Kestro::AssetBundle_IsAssetBundleFeatureReady() {
    return kestro != nullptr && kestro->assetBundleFeatState == AssetBundlesFeatureState::Ready;
}

Kestro::Routine Kestro::FailEnumerationEmitter(std::function<void()> failAct) {
    if (failAct) {
        failAct();
    }
    co_return;
}

bool Kestro::CheckAssetBundlesFeatureCondition(AssetBundlesFailed failed) {
    if (kestro == nullptr) {
        if (failed) {
            failed(AssetBundlesError::KestroNotReady, "Kestro not ready.");
        }
        return false;
    }
    auto refuse = [&](AssetBundlesError error, std::string reason) {
        std::function<void()> act = [failed, error, reason] {
            if (failed) {
                failed(error, reason);
            }
        };
        if (ICoroutineUpdater* dispatcher = kestro->MainthreadDispatcher()) {
            dispatcher->Commit(FailEnumerationEmitter(std::move(act)));
        } else {
            Platform::Log::Warning("package refusal dropped: the dispatcher has been shut down");
        }
        return false;
    };
    switch (kestro->assetBundleFeatState) {
        case AssetBundlesFeatureState::Ready:
            return true;
        case AssetBundlesFeatureState::None:
            return refuse(AssetBundlesError::NeedToDownloadAssetBundleList,
                          "need to download AssetBundleList first. use "
                          "AssetBundle_DownloadAssetBundleListIfNeed().");
        case AssetBundlesFeatureState::ListDownoading:
            return refuse(AssetBundlesError::ListLoading, "AssetBundleList is loading. please wait end.");
        default:
            throw Platform::InvalidOperationException(
                "unhandled feature state:" + AssetBundlesFeatureStateName(kestro->assetBundleFeatState));
    }
}

Kestro::CurrentUsingBundleCondition Kestro::GetCurrentAssetBundleUsingCondition(
    const AssetBundleList& newList) {
    if (!_assetBundleLoader) {
        throw Platform::InvalidOperationException("no AssetBundleLoader holds a list yet.");
    }
    const AssetBundleList& current = _assetBundleLoader->GetAssetBundleListByIdentity(newList.identity);
    if (current.version == newList.version) {
        return CurrentUsingBundleCondition::AlreadyUpdated;
    }
    auto crcTable = [](const AssetBundleList& list) {
        std::map<std::string, std::uint32_t> table;
        for (const auto& info : list.assetBundles) {
            if (!table.emplace(info.bundleName, info.crc).second) {
                throw Platform::ArgumentException("An item with the same key has already been added. Key: " +
                                                  info.bundleName);
            }
        }
        return table;
    };
    const auto held = crcTable(current);
    const auto incoming = crcTable(newList);
    for (const auto& [name, crc] : held) {
        const auto found = incoming.find(name);
        if (found != incoming.end() && found->second != crc &&
            _assetBundleLoader->IsAssetBundleCachedOnMemory(name)) {
            return CurrentUsingBundleCondition::UsingAssetsAreChanged;
        }
    }
    return CurrentUsingBundleCondition::NoUsingAssetsChanged;
}

Kestro::ShouldRequestOrNot Kestro::DefaultOnRequestNewAssetBundleList(const std::string& identity,
                                                                      const std::string& version) {
    for (const auto& info : Manifest_LoadRuntimeManifest().resourceInfos) {
        if (info.listIdentity == identity) {
            return ShouldRequestOrNot::Yes(info.listDownloadUrl + "/" + identity + "/" +
                                           AssetBundlesSettings::PLATFORM_STR + "/" + version + "/" +
                                           identity + ".json");
        }
    }
    throw Platform::KeyNotFoundException(
        "failed to detect bundle info from runtime manifest. requested listIdentity:" + identity +
        " is not contained in runtime manifest.");
}

void Kestro::DownloadNewAssetBundleList(std::vector<std::string> urls) {
    if (urls.empty()) {
        return;
    }
    if (ICoroutineUpdater* dispatcher = MainthreadDispatcher()) {
        dispatcher->Commit(RunAllUpdateCoroutine(std::move(urls)));
    }
}

Kestro::Routine Kestro::RunAllUpdateCoroutine(std::vector<std::string> urls) {
    if (newListDownloaderState == NewListDownloaderState::Downloading) {
        co_return;
    }
    newListDownloaderState = NewListDownloaderState::Downloading;
    UpdateGuardReset reset(*this);
    std::vector<Routine> routines;
    for (auto& url : urls) {
        routines.push_back(CustomEndCor(std::move(url)));
    }
    // Every URL's update runs to its end: one that ends early never cuts off the others.
    while (true) {
        bool anyRunning = false;
        for (auto& routine : routines) {
            if (!routine.IsDone() && StepLogged(routine, "assetBundleList update")) {
                anyRunning = true;
            }
        }
        if (!anyRunning) {
            break;
        }
        co_yield NextFrame();
    }
}

Kestro::Routine Kestro::CustomEndCor(std::string url) {
    std::shared_ptr<Routine> received = std::make_shared<Routine>();
    Routine download = ListDownloader().DownloadAssetBundleList(
        url,
        [this, received](const std::string&, const AssetBundleList& newList) {
            *received = OnUpdatingListReceived(newList);
        },
        // A failed update changes nothing and reports nothing.
        [](int, const std::string&, KestroStatus) {}, 0);
    while (download.MoveNext()) {
        co_yield NextFrame();
    }
    if (received->IsValid()) {
        while (received->MoveNext()) {
            co_yield NextFrame();
        }
    }
}

Kestro::Routine Kestro::OnUpdatingListReceived(AssetBundleList newList) {
    const CurrentUsingBundleCondition condition = GetCurrentAssetBundleUsingCondition(newList);
    auto decision = std::make_shared<std::optional<bool>>();
    ShouldUpdateToNewAssetBundleList(
        condition, [decision] { *decision = true; }, [decision] { *decision = false; });
    while (!decision->has_value()) {
        co_yield NextFrame();
    }
    if (!**decision) {
        co_return;
    }
    if (!StoreAssetBundleListToStorage(newList)) {
        Routine failed = OnNewAssetBundleListStoreFailed(
            "failed to store new AssetBundleList to storage. maybe shortage of storage size.");
        co_yield std::move(failed);
        co_return;
    }
    OnUpdateToNewAssetBundleList(newList.identity, newList.version);
    ReadyLoaderAndPreloader(newList);
    const CurrentUsingBundleCondition updated = GetCurrentAssetBundleUsingCondition(newList);
    auto ready = std::make_shared<bool>(false);
    OnAssetBundleListUpdated(updated, [ready] { *ready = true; });
    while (!*ready) {
        co_yield NextFrame();
    }
}

Kestro::Routine Kestro::OnNewAssetBundleListStoreFailed(std::string reason) {
    (void)reason;
    co_return;
}

void Kestro::AssetBundle_DiscardAssetBundleList(std::function<void()> onDiscarded,
                                                AssetBundlesFailed onDiscardFailed) {
    if (!CheckAssetBundlesFeatureCondition(
            [onDiscardFailed](AssetBundlesError error, const std::string& reason) {
                if (onDiscardFailed) {
                    onDiscardFailed(error, reason);
                }
            })) {
        return;
    }
    if (!kestro->DeleteAssetBundleListsFromStorage()) {
        if (onDiscardFailed) {
            onDiscardFailed(AssetBundlesError::FailedToDiscardList, "failed to discard list data.");
        }
        return;
    }
    kestro->OnRestoreRuntimeManifest();
    kestro->assetBundleFeatState = AssetBundlesFeatureState::None;
    if (onDiscarded) {
        onDiscarded();
    }
}

bool Kestro::AssetBundle_DeleteAllStorageCache() {
    if (!CheckAssetBundlesFeatureCondition([](AssetBundlesError, const std::string&) {})) {
        return false;
    }
    return Platform::Assets::PackageCache::Instance().ClearCache();
}

void Kestro::AssetBundle_FactoryReset(std::function<void()> succeeded,
                                      std::function<void(FactoryResetError, const std::string&)> failed) {
    auto fail = [&failed](FactoryResetError error, const std::string& reason) {
        if (failed) {
            failed(error, reason);
        }
    };
    if (!AssetBundle_UnloadOnMemoryAssetBundles()) {
        fail(FactoryResetError::UnloadAssetBundles_Failed, "failed to unload AssetBundles on memory.");
        return;
    }
    if (!AssetBundle_DeleteAllStorageCache()) {
        fail(FactoryResetError::DeleteAllStorageCache_Failed, "failed to delete cached AssetBundles.");
        return;
    }
    AssetBundle_DiscardAssetBundleList(
        [succeeded] {
            if (succeeded) {
                succeeded();
            }
        },
        [failed](AssetBundlesError, const std::string&) {
            if (failed) {
                failed(FactoryResetError::DiscardAssetBundleList_Failed, "failed to delete AssetBundleList.");
            }
        });
}

Kestro::AssetBundlesFeatureState Kestro::Debug_AssetBundle_FeatureState() {
    return Require().assetBundleFeatState;
}

void Kestro::Debug_SetOverridePoint_ShouldRequestNewAssetBundleList(
    OnRequestNewAssetBundleListAction debugAct) {
    Require().OnRequestNewAssetBundleList = [debugAct](const std::string& identity,
                                                       const std::string& version) {
        return debugAct(identity, version);
    };
}

void Kestro::Debug_SetOverridePoint_ShouldUpdateToNewAssetBundleList(
    ShouldUpdateToNewAssetBundleListAction debugAct) {
    Require().ShouldUpdateToNewAssetBundleList = [debugAct](CurrentUsingBundleCondition condition,
                                                            std::function<void()> proceed,
                                                            std::function<void()> cancel) {
        debugAct(condition, std::move(proceed), std::move(cancel));
    };
}

void Kestro::Debug_SetOnOverridePoint_OnAssetBundleListUpdated(OnAssetBundleListUpdatedAction debugAct) {
    Require().OnAssetBundleListUpdated = [debugAct](CurrentUsingBundleCondition condition,
                                                    std::function<void()> ready) {
        debugAct(condition, std::move(ready));
    };
}

}  // namespace KestroFramework
