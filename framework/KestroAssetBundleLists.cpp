/*
 * Fetches asset bundle lists, keeps them on the device and puts them to use. The download worker
 * starts one routine per list URL; when a list arrives it is stored, announced, and then handed to
 * the loader. The state in assetBundleFeatState goes from None through ListDownoading to Ready and
 * decides whether a public download call may start the worker. The runtime manifest supplies the
 * URL parts for the lists and for the bundles the loader asks for later. Request headers and
 * response handling go through the delegates set on Kestro, with basic ones as the fallback.
 */
#include <filesystem>
#include <memory>
#include <set>

#include "framework/AppManifest/AppManifestStore.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/AssetBundles/AssetBundleListDownloader.h"
#include "framework/AssetBundles/AssetBundleListStorage.h"
#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/AssetBundles/AssetBundlePreloader.h"
#include "framework/AssetBundles/SafeNames.h"
#include "framework/ICoroutineUpdater.h"
#include "framework/Kestro.h"
#include "framework/Persistence/Files/FilePersistence.h"
#include "framework/Settings/AssetBundles/AssetBundlesSettings.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace KestroFramework {

using AssetBundles::AssetBundleList;
using AssetBundles::AssetBundleListDownloader;
using AssetBundles::AssetBundleLoader;
using AssetBundles::SafeNames;
using Settings::AssetBundles::AssetBundlesSettings;

namespace {

// What one call of the download worker has seen so far.
struct DownloadRecord {
    // Set by the first failure and not cleared again, so that downloadFailed is called once
    // however many lists go wrong.
    bool failed = false;
    // Number of URLs the call started with; success is reported when as many identities have gone
    // through.
    std::size_t expected = 0;
    // Identities that were stored and accepted by the loader. A list that failed at either step is
    // not entered.
    std::set<std::string> downloaded;
};

}  // namespace

// Gives the text used in the "unexpected state" errors. A value outside the known states comes out
// as its number, so the message still tells which one it was.
std::string Kestro::AssetBundlesFeatureStateName(AssetBundlesFeatureState state) {
    switch (state) {
        case AssetBundlesFeatureState::None:
            return "None";
        case AssetBundlesFeatureState::ListDownoading:
            return "ListDownoading";
        case AssetBundlesFeatureState::Ready:
            return "Ready";
        default:
            return std::to_string(static_cast<int>(state));
    }
}

bool Kestro::StoreAssetBundleListToStorage(const AssetBundleList& list) {
    // The identity becomes the file name inside the domain, so it has to be a single safe segment
    // before anything is written. A refusal returns false, which the download worker reports the
    // same way as a failed write.
    if (!SafeNames::IsSafeSegment(list.identity)) {
        return false;
    }
    return _kestroFilePersistence->Update(AssetBundlesSettings::ASSETBUNDLES_LIST_STORED_DOMAIN,
                                          list.identity, list.ToJson());
}

// Reads every file of the domain and returns the lists that pass. The try sits inside the loop, so
// one unreadable file costs only its own entry, and an empty domain gives an empty vector.
std::vector<AssetBundleList> Kestro::LoadAssetBundleListsFromStorage() {
    std::vector<AssetBundleList> lists;
    const std::string domain = AssetBundlesSettings::ASSETBUNDLES_LIST_STORED_DOMAIN;
    for (const auto& path : _kestroFilePersistence->FileNamesInDomain(domain)) {
        // The listing gives whole paths; the stored copy is named by its identity.
        const std::string name = std::filesystem::path(path).filename().string();
        try {
            // The read is capped at MAX_STORED_BYTES, so the size of a file on disk does not
            // decide how much is handed to the parser.
            AssetBundleList list = AssetBundleList::FromJson(
                _kestroFilePersistence->LoadAtMost(domain, name, AssetBundleList::MAX_STORED_BYTES));
            // Text that parses can still hold names the rest of the code must not use. ProblemOf
            // answers with an empty string for an acceptable list; any other text becomes the
            // message of the exception.
            const std::string problem = SafeNames::ProblemOf(list);
            if (!problem.empty()) {
                throw Platform::FormatException(problem);
            }
            lists.push_back(std::move(list));
        } catch (const Platform::Exception& e) {
            // Skipped: without it the feature starts as if the list was never stored and fetches it again.
            Platform::Log::Warning("stored assetBundleList " + name + " skipped: " + e.what());
        }
    }
    return lists;
}

// Clears the whole domain at once. Only the stored copies go: the feature state, the loader and
// the preloader are left as they are.
bool Kestro::DeleteAssetBundleListsFromStorage() {
    return _kestroFilePersistence->DeleteByDomain(AssetBundlesSettings::ASSETBUNDLES_LIST_STORED_DOMAIN);
}

// Reads from storage on each call, so the caller gets its own copies and not the list the loader
// is working with.
std::vector<AssetBundleList> Kestro::AssetBundle_AssetBundleLists() {
    return Require().LoadAssetBundleListsFromStorage();
}

// Builds the folder URL of a list from the first manifest entry with that identity. With
// listDownloadUrl "base", identity "main" and version "1.0" it gives "base/main/", then
// PLATFORM_STR, then "/1.0/". The closing slash matters because OnAssetBundleListUrlsRequired
// appends the file name directly.
std::string Kestro::OnAssetBundleListDownloadUrlRequired(const std::string& listIdentity) {
    for (const auto& info : Manifest_LoadRuntimeManifest().resourceInfos) {
        if (info.listIdentity == listIdentity) {
            return info.listDownloadUrl + "/" + listIdentity + "/" + AssetBundlesSettings::PLATFORM_STR +
                   "/" + info.listVersion + "/";
        }
    }
    // There is no usable fallback URL for an identity the manifest does not know, so the lookup
    // throws instead of returning an empty string that would be taken for a URL.
    throw Platform::KeyNotFoundException(
        "failed to detect bundle info from runtime manifest. requested listIdentity:" + listIdentity +
        " is not contained in runtime manifest.");
}

// Bundles lie in the same versioned folder as their list, so a change to the list URL layout moves
// the bundle URLs too.
std::string Kestro::OnAssetBundleDownloadUrlRequired(const std::string& listIdentity) {
    return OnAssetBundleListDownloadUrlRequired(listIdentity);
}

std::vector<std::string> Kestro::OnAssetBundleListUrlsRequired() {
    std::vector<std::string> urls;
    for (const auto& info : Manifest_LoadRuntimeManifest().resourceInfos) {
        // The file is named after the identity: for "main" at version "1.0" the URL ends in
        // "/1.0/main.json".
        urls.push_back(OnAssetBundleListDownloadUrlRequired(info.listIdentity) + info.listIdentity + ".json");
    }
    return urls;
}

// Builds the downloader on first use and returns the same one afterwards. Its callbacks read the
// delegates through this at the time of each request, so a delegate that is set later takes effect
// without rebuilding the downloader.
AssetBundleListDownloader& Kestro::ListDownloader() {
    if (!_assetBundleListDownloader) {
        _assetBundleListDownloader = std::make_unique<AssetBundleListDownloader>(
            [this](const std::string& url, SharedHeaders header) {
                return assetBundleListGetRequestHeaderDelegate
                           ? assetBundleListGetRequestHeaderDelegate(url, header)
                           : AssetBundleListDownloader::BasicRequestHeaderDelegate(url, header);
            },
            [this](const std::string& connectionId, const ResponseHeaders& responseHeader, int httpCode,
                   const HttpData& data, const std::string& errorReason, SucceededAction succeeded,
                   FailedAction failed) {
                // Works on a copy of the delegate, so the one being run stays alive even if the
                // member is replaced during the call. The basic handler is wrapped because both
                // branches of the conditional need a common type.
                auto handling = httpResponseHandlingDelegate
                                    ? httpResponseHandlingDelegate
                                    : HttpResponseHandlingDelegate(
                                          &AssetBundleListDownloader::BasicResponseHandlingDelegate);
                handling(connectionId, responseHeader, httpCode, data, errorReason, std::move(succeeded),
                         std::move(failed));
            });
    }
    return *_assetBundleListDownloader;
}

// Creates the loader and the preloader once and keeps them for later lists; a further call only
// passes the new list to the existing loader. An exception from here is caught by the download
// worker and reported as a failure.
void Kestro::ReadyLoaderAndPreloader(const AssetBundleList& list) {
    if (!_assetBundleLoader) {
        _assetBundleLoader = std::make_unique<AssetBundleLoader>(
            [this](const std::string& listIdentity) {
                return OnAssetBundleDownloadUrlRequired(listIdentity);
            },
            [this](const std::string& url, SharedHeaders header) {
                return assetBundleGetRequestHeaderDelegate
                           ? assetBundleGetRequestHeaderDelegate(url, header)
                           : AssetBundleLoader::BasicRequestHeaderDelegate(url, header);
            },
            [this](const std::string& connectionId, const AssetBundleLoader::ResponseHeaders& responseHeader,
                   int httpCode, const AssetBundleLoader::Package& package, const std::string& errorReason,
                   AssetBundleLoader::SucceededAction succeeded, AssetBundleLoader::FailedAction failed) {
                // The loader's basic handler takes a package where HttpResponseHandlingDelegate
                // takes a body, so it cannot be swapped in as in ListDownloader and is called
                // directly.
                if (!httpResponseHandlingDelegate) {
                    AssetBundleLoader::BasicResponseHandlingDelegate(connectionId, responseHeader, httpCode,
                                                                     package, errorReason,
                                                                     std::move(succeeded), std::move(failed));
                    return;
                }
                // The response handling speaks of bodies; the package itself goes round it to succeeded.
                httpResponseHandlingDelegate(
                    connectionId, responseHeader, httpCode, HttpData(std::string()), errorReason,
                    [package, succeeded](const std::string& id, const HttpData&) { succeeded(id, package); },
                    [failed](const std::string& id, int code, const std::string& reason,
                             KestroStatus status) { failed(id, code, reason, status); });
            });
    }
    // Stands outside the creation block on purpose: a loader just built needs its first list, and
    // an existing one needs the new list as well.
    _assetBundleLoader->UpdateAssetBundleList(list);
    if (!_assetBundlePreloader) {
        _assetBundlePreloader = std::make_unique<AssetBundles::AssetBundlePreloader>(
            [this](const std::string& url, SharedHeaders header) {
                return assetBundlePreloadListGetRequestHeaderDelegate
                           ? assetBundlePreloadListGetRequestHeaderDelegate(url, header)
                           : AssetBundles::AssetBundlePreloader::BasicRequestHeaderDelegate(url, header);
            },
            [this](const std::string& connectionId, const ResponseHeaders& responseHeader, int httpCode,
                   const HttpData& data, const std::string& errorReason, SucceededAction succeeded,
                   FailedAction failed) {
                auto handling = httpResponseHandlingDelegate
                                    ? httpResponseHandlingDelegate
                                    : HttpResponseHandlingDelegate(
                                          &AssetBundles::AssetBundlePreloader::BasicResponseHandlingDelegate);
                handling(connectionId, responseHeader, httpCode, data, errorReason, std::move(succeeded),
                         std::move(failed));
            });
    }
}

// Starts the download of all URLs and lets their callbacks settle one shared result. The first
// failure is reported at once; success waits until every list is stored and in the loader.
void Kestro::Internal_AssetBundle_DownloadAssetBundleListFromUrl(std::vector<std::string> listUrls,
                                                                 ListDownloadSucceeded downloadSucceeded,
                                                                 ListDownloadFailed downloadFailed,
                                                                 double timeoutSec) {
    // Set before any routine is started, so a second public call made while the lists are on their
    // way is turned down.
    assetBundleFeatState = AssetBundlesFeatureState::ListDownoading;
    // Shared by the callbacks of this call, which may run after the function has returned. A new
    // record per call keeps the counts of separate downloads apart.
    auto record = std::make_shared<DownloadRecord>();
    record->expected = listUrls.size();
    for (const auto& url : listUrls) {
        auto onList = [this, record, downloadSucceeded, downloadFailed](const std::string&,
                                                                        const AssetBundleList& newList) {
            bool stored = false;
            try {
                stored = StoreAssetBundleListToStorage(newList);
            } catch (const Platform::Exception& e) {
                // A full or failing disk: the list cannot be stored, which is reported as such.
                Platform::Log::Warning("assetBundleList " + newList.identity + " not stored: " + e.Message());
            }
            // A refused identity, an Update that returned false and a caught exception all end
            // here. The loader is not given a list that could not be stored.
            if (!stored) {
                if (!record->failed) {
                    record->failed = true;
                    // Back to None, from where AssetBundle_DownloadAssetBundleListsIfNeed can
                    // start the download again.
                    assetBundleFeatState = AssetBundlesFeatureState::None;
                    downloadFailed(
                        {ListDownloadError::FailedToStoreDownloadedAssetBundleList, 0},
                        "failed to store assetBundleList info to device. downloaded list identity:" +
                            newList.identity,
                        KestroStatus());
                }
                return;
            }
            // Comes after the store, so the new version is announced only once it is on the
            // device.
            OnUpdateToNewAssetBundleList(newList.identity, newList.version);
            try {
                ReadyLoaderAndPreloader(newList);
            } catch (...) {
                // Taken before the flag is set, as it decides below whether this failure is the
                // one to report.
                const bool first = !record->failed;
                record->failed = true;
                // The list is already stored here, and the state becomes Ready, unlike after a
                // failed fetch or store, which leave None. A following IfNeed call therefore
                // answers AlreadyDownloaded.
                assetBundleFeatState = AssetBundlesFeatureState::Ready;
                if (first) {
                    downloadFailed({ListDownloadError::NotCointainedInRuntimeManifestOrOther, 0},
                                   Platform::DescribeException(std::current_exception()), KestroStatus());
                }
                return;
            }
            record->downloaded.insert(newList.identity);
            // With two URLs the first list makes the count 1 of 2 and the state stays
            // ListDownoading; the second makes it 2 of 2 and reports success. If one of them
            // fails, the other is still stored and used, but the count stops at 1.
            if (record->downloaded.size() == record->expected) {
                assetBundleFeatState = AssetBundlesFeatureState::Ready;
                downloadSucceeded(ListDownloadResult::ListDownloaded);
            }
        };
        // Holds its own copy of the URL, so the error text can name the address that failed after
        // the loop has moved on.
        auto onFailure = [this, record, url, downloadFailed](int code, const std::string& reason,
                                                             KestroStatus status) {
            if (record->failed) {
                return;
            }
            record->failed = true;
            assetBundleFeatState = AssetBundlesFeatureState::None;
            downloadFailed({ListDownloadError::FailedToDownload, code}, reason + " url:" + url, status);
        };
        Routine routine = ListDownloader().DownloadAssetBundleList(url, onList, onFailure, timeoutSec);
        if (ICoroutineUpdater* dispatcher = MainthreadDispatcher()) {
            dispatcher->Commit(std::move(routine));
        }
    }
}

// Fetches the manifest's lists unless that has been done or is under way. A missing Kestro
// instance is reported through downloadFailed, whereas the manual variant goes through Require().
void Kestro::AssetBundle_DownloadAssetBundleListsIfNeed(ListDownloadSucceeded downloadSucceeded,
                                                        ListDownloadFailed downloadFailed,
                                                        double timeoutSec) {
    if (kestro == nullptr) {
        downloadFailed({ListDownloadError::KestroNotReady, 0}, "Kestro not ready.", KestroStatus());
        return;
    }
    switch (kestro->assetBundleFeatState) {
        case AssetBundlesFeatureState::None:
            // The URLs are built before the worker's body runs, so an exception while reading the
            // manifest leaves the state at None.
            kestro->Internal_AssetBundle_DownloadAssetBundleListFromUrl(
                kestro->OnAssetBundleListUrlsRequired(), std::move(downloadSucceeded),
                std::move(downloadFailed), timeoutSec);
            return;
        case AssetBundlesFeatureState::Ready:
            downloadSucceeded(ListDownloadResult::AlreadyDownloaded);
            return;
        case AssetBundlesFeatureState::ListDownoading:
            downloadFailed({ListDownloadError::AlreadyDownloading, 0}, "already downloading.",
                           KestroStatus());
            return;
        default:
            downloadFailed({ListDownloadError::FailedToDownload, 0},
                           "unexpected state:" + AssetBundlesFeatureStateName(kestro->assetBundleFeatState),
                           KestroStatus());
    }
}

// Fetches one list from a URL the caller chooses, without asking the manifest for it.
void Kestro::AssetBundle_DownloadAssetBundleListFromUrlManually(std::string listUrl,
                                                                ListDownloadSucceeded downloadSucceeded,
                                                                ListDownloadFailed downloadFailed,
                                                                double timeoutSec) {
    Kestro& self = Require();
    switch (self.assetBundleFeatState) {
        case AssetBundlesFeatureState::None:
        // Ready is accepted too, so a list can be fetched on top of those in use. The state then
        // passes through ListDownoading again, and a failed fetch ends in None.
        case AssetBundlesFeatureState::Ready:
            // With a single URL the expected count is 1, so the first list that goes through
            // completes the call.
            self.Internal_AssetBundle_DownloadAssetBundleListFromUrl(
                {std::move(listUrl)}, std::move(downloadSucceeded), std::move(downloadFailed), timeoutSec);
            return;
        case AssetBundlesFeatureState::ListDownoading:
            downloadFailed({ListDownloadError::AlreadyDownloading, 0},
                           "already downloading another AssetBundleList. please wait finish downloading.",
                           KestroStatus());
            return;
        default:
            downloadFailed({ListDownloadError::FailedToDownload, 0},
                           "unexpected state:" + AssetBundlesFeatureStateName(self.assetBundleFeatState),
                           KestroStatus());
    }
}

}  // namespace KestroFramework
