/*
 * Turns the callback interface of the Kestro framework into awaitable tasks for listing,
 * size-checking and downloading asset packages. Each operation that waits hands the framework
 * callbacks writing into a shared CallFlags, polls the completed flag through WaitUntil and then
 * reads the outcome. Names are looked up in the lists the framework holds, so the lists have to be
 * fetched before a name lookup can succeed. A download goes through a size check, the preload run
 * and the re-opening of the database connection, in that order, and a failure in one of the first
 * two ends it. Failed transfers are examined against the storage, so that a full or unwritable
 * disk is told apart from other causes.
 */
#include "infrastructure/repository/AssetBundleRepository.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/Environment.h"
#include "domain/assetbundle/DownloadInfo.h"
#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/AssetBundles/AssetBundleLoadError.h"
#include "framework/AssetBundles/PreloadList.h"
#include "framework/Kestro.h"
#include "framework/KestroStatus.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/From.h"
#include "infrastructure/db/component/StoryPartExt.h"
#include "infrastructure/db/resource/StoryVoice.h"
#include "infrastructure/net/asset/Version.h"
#include "infrastructure/repository/LazyInstance.h"
#include "platform/assets/PackageCache.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Storage.h"
#include "platform/engine/FrameWaits.h"

namespace VRDA::Infrastructure::Repository {

namespace {

using Domain::AssetBundle::GetAssetBundleNameListResult;
using Domain::AssetBundle::IDownloadInfo;
using Domain::AssetBundle::Name;
using Domain::AssetBundle::Type;
using Domain::System::IResult;
using Domain::System::Result;
using Domain::System::Handling::ErrorCode;
using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using KestroFramework::AssetBundles::AssetBundleLoadError;
using KestroFramework::AssetBundles::PreloadList;
using Impl = AssetBundleRepository::AssetBundleRepositoryImpl;

// The flags of one call, shared with the framework's callbacks, which may outlive the call.
struct CallFlags {
    // Ends the wait. A callback that sets it does so after storing its results or its error, so
    // whoever sees it true can read the other fields.
    bool completed = false;
    // May turn true before completed does: in a preload run a single failed package sets it while
    // the run goes on.
    bool error = false;
    int fileCount = 0;
    std::int64_t totalBytes = 0;
};

// Takes the first list whose identity matches the type and filters its names in list order. An
// empty predicate lets each name through. A list in which no name passes still answers success,
// with an empty result; a failure means that no list of that type is held.
IResult<GetAssetBundleNameListResult> NamesOf(
    Type::IType type, const Domain::AssetBundle::IRepository::NamePredicate& predicate) {
    const std::vector<KestroFramework::AssetBundles::AssetBundleList> lists =
        Kestro::AssetBundle_AssetBundleLists();
    for (const auto& list : lists) {
        if (!Type::EqualsValue(type, list.identity)) {
            continue;
        }
        std::vector<Name> names;
        for (const auto& info : list.assetBundles) {
            // The emptiness test comes first because calling an empty std::function throws.
            if (!predicate || predicate(info.bundleName)) {
                names.emplace_back(info.bundleName);
            }
        }
        GetAssetBundleNameListResult result;
        result.SetBundleNames(std::move(names));
        return Result::Success(std::move(result));
    }
    Platform::Log::Error("アセットバンドルリストがダウンロードできていない");
    return Result::Failure<GetAssetBundleNameListResult>(ErrorCode::E11000009);
}

// Asks the framework which packages of the list are missing; it remembers them for its next run.
void StartSizeCheck(const PreloadList& preloadList, const std::shared_ptr<CallFlags>& flags) {
    // Copied for the error callback, which may run after the caller's preload list has gone.
    const std::string listName = preloadList.name;
    Kestro::AssetBundle_CheckDownloadSize(
        preloadList,
        [flags](int fileCount, std::int64_t totalBytes) {
            // Both numbers are stored before completed is set, because the waiting coroutine reads
            // them as soon as it sees the flag.
            flags->fileCount = fileCount;
            flags->totalBytes = totalBytes;
            flags->completed = true;
        },
        [flags, listName](int code, const std::string& reason, KestroStatus) {
            Platform::Log::Error("ダウンロード対象リストの読み込み失敗(" + listName +
                                 ") : " + std::to_string(code) + " reason:" + reason);
            flags->error = true;
            flags->completed = true;
        });
}

// Room enough for the package lists of a version.
constexpr std::uint64_t LIST_ROOM_BYTES = 256 * 1024;

// A failed download names the storage when the package cache cannot take what was to come: its
// transfers end alike whether the network broke or the disk refused their bytes.
IResult<bool> DownloadFailure(std::uint64_t bytes) {
    // The folder is probed after the failure, with the number of bytes the run was expected to
    // bring. A refusal code other than 0 travels inside the StorageException, so the caller can
    // tell a storage problem from a plain failure although both carry the same error code.
    const std::filesystem::path folder = Platform::Assets::PackageCache::Instance().Folder();
    if (const int refusal = Platform::Storage::RefusalOf(folder, bytes); refusal != 0) {
        Platform::Log::Error("the package cache cannot take the download: " + folder.string());
        return Result::Failure<bool>(
            ErrorCode::E11000009, std::make_exception_ptr(Platform::StorageException(
                                      "the package cache cannot be written: " + folder.string(), refusal)));
    }
    return Result::Failure<bool>(ErrorCode::E11000009);
}

// The lists are kept in the data folder: one that cannot take them fails their download alike.
IResult<bool> ListFailure() {
    const std::filesystem::path folder = Platform::DevicePaths::PersistentDataPath();
    // The size of the lists is not known here, so the probe uses the fixed allowance of 262144
    // bytes.
    if (const int refusal = Platform::Storage::RefusalOf(folder, LIST_ROOM_BYTES); refusal != 0) {
        Platform::Log::Error("the data folder cannot take the package lists: " + folder.string());
        return Result::Failure<bool>(ErrorCode::E11000000,
                                     std::make_exception_ptr(Platform::StorageException(
                                         "the data folder cannot be written: " + folder.string(), refusal)));
    }
    return Result::Failure<bool>(ErrorCode::E11000000);
}

// Answers true when the call ended without an error. The flags are taken by value: the coroutine
// and its polling lambda then hold their own share of them while the wait is suspended.
Platform::Task<bool> WaitFor(std::shared_ptr<CallFlags> flags) {
    auto completed = Platform::Engine::WaitUntil([flags] { return flags->completed; });
    co_await completed;
    co_return !flags->error;
}

// Finds the voice text of an episode across two databases: the episode id selects a story in the
// master data, and the story's resource code selects the voice row in the resource data. The first
// pair that matches wins. If a matching story has no voice row, the search goes on with the
// remaining sets, and it throws once they are used up.
std::string VoicePrefixOf(Domain::Story::EpisodeId id, const DB::DatabaseHandle& master,
                          const DB::DatabaseHandle& resource) {
    const DB::Component::StoryPartExt::StorySets sets = DB::Component::StoryPartExt::FetchStorySets(master);
    const std::vector<DB::Resource::StoryVoice> voices = DB::Resource::StoryVoice::Map().ReadAll(*resource);
    for (const auto& set : *sets) {
        const auto& story = set.Story();
        // A set may come without a story, so the pointer is tested before its id is read.
        if (!story || story->StoryId != id.Value()) {
            continue;
        }
        for (const auto& voice : voices) {
            if (voice.ResourceCode == story->ResourceCode) {
                return voice.Voice;
            }
        }
    }
    throw Platform::InvalidOperationException("no story voice for episode " + std::to_string(id.Value()));
}

}  // namespace

std::string Impl::ServerPath() {
    return "https://" + Domain::Environment::AssetHostName() + "/";
}

// The type's value becomes the name of the list, which is also what the size check logs on
// failure. The names keep their order, and duplicates are passed on as they are.
PreloadList Impl::CreatePreloadList(Type::IType type, const std::vector<Name>& names) {
    std::vector<std::string> bundleNames;
    bundleNames.reserve(names.size());
    for (const Name& name : names) {
        bundleNames.push_back(name.Value());
    }
    return PreloadList(Type::Value(type), std::move(bundleNames));
}

Platform::Task<IResult<bool>> Impl::ClearCacheOnMeory() {
    co_return Result::Success(Kestro::AssetBundle_UnloadOnMemoryAssetBundles());
}

Platform::Task<IResult<bool>> Impl::DownloadAssetBundleInfoList() {
    // The list requests go out only after the framework reports the login as done; until then the
    // condition is polled.
    auto authenticated = Platform::Engine::WaitUntil([] { return Kestro::Auth_IsAuthenticated(); });
    co_await authenticated;

    const std::vector<std::string> urls =
        Type::CreateAllAsssetBundleInfoPath(ServerPath(), Asset::Version::Instance());
    auto failed = std::make_shared<bool>(false);
    // The lists are fetched strictly one after another. Each gets fresh flags, since a completed
    // flag left over from the previous list would end the next wait at once, while the failed
    // marker is shared by the whole loop.
    for (const std::string& url : urls) {
        auto flags = std::make_shared<CallFlags>();
        Kestro::AssetBundle_DownloadAssetBundleListFromUrlManually(
            url,
            [flags, url](Kestro::ListDownloadResult) {
                Platform::Log::Info("アセットバンドルリストのダウンロードに成功 : " + url);
                flags->completed = true;
            },
            [flags, failed, url](Kestro::ListDownloadErrorAndCode error, const std::string& reason,
                                 KestroStatus status) {
                Platform::Log::Error("アセットバンドルリストのダウンロードに失敗 (" + url + ") : " +
                                     std::to_string(error.code) + ", " + reason + ", " + status.ToString());
                *failed = true;
                flags->completed = true;
            },
            TimeoutSec);
        auto done = Platform::Engine::WaitUntil([flags] { return flags->completed; });
        co_await done;
        // Tested after each wait, so the data folder is probed right after the list that failed.
        if (*failed) {
            co_return ListFailure();
        }
    }
    co_return Result::Success(true);
}

Platform::Task<IResult<GetAssetBundleNameListResult>> Impl::GetAssetBundleNameList(Type::IType type,
                                                                                   NamePredicate predicate) {
    co_return NamesOf(type, predicate);
}

Platform::Task<IResult<GetAssetBundleNameListResult>> Impl::GetStoryVoiceAssetBundleNameList(
    Domain::Story::EpisodeId id) {
    // The two databases are opened in turn, and the prefix is worked out before the names are
    // read, so an episode without a voice ends the call before the package list is consulted.
    auto masterOpening = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await masterOpening;
    auto resourceOpening = DB::ResourceDBConnection::InstanceAsync();
    const DB::DatabaseHandle resource = co_await resourceOpening;
    const std::string prefix = VoicePrefixOf(id, master, resource);
    co_return NamesOf(Type::Voice, [prefix](const std::string& name) {
        // A plain prefix test: with the prefix ab1, both ab1_x and ab12 pass, while xab1 does not.
        return std::string_view(name).starts_with(prefix);
    });
}

Platform::Task<IResult<std::shared_ptr<const IDownloadInfo>>> Impl::CheckDownload(
    Type::IType type, std::vector<Name> bundleNames) {
    using Domain::AssetBundle::DownloadFileCount;
    using Domain::AssetBundle::DownloadInfo;
    using Domain::AssetBundle::DownloadSize;
    // No names means nothing to fetch, so the answer is 0 bytes in 0 files without asking the
    // framework. Its record of missing packages is then left as the previous size check made it.
    if (bundleNames.empty()) {
        co_return Result::Success(DownloadInfo::Create(DownloadSize(0), DownloadFileCount(0)));
    }
    auto flags = std::make_shared<CallFlags>();
    StartSizeCheck(CreatePreloadList(type, bundleNames), flags);
    auto waiting = WaitFor(flags);
    if (!co_await waiting) {
        co_return Result::Failure<std::shared_ptr<const IDownloadInfo>>(ErrorCode::E11000000);
    }
    // The numbers are read after the wait, when the success callback has filled them in.
    co_return Result::Success(
        DownloadInfo::Create(DownloadSize(flags->totalBytes), DownloadFileCount(flags->fileCount)));
}

Platform::Task<IResult<bool>> Impl::DownloadAssetBundles(Type::IType type,
                                                         std::vector<Name> downloadBundleNameList,
                                                         DownloadProgress downloadProgress) {
    const PreloadList preloadList = CreatePreloadList(type, downloadBundleNameList);

    // The run fetches the framework's record of missing packages; make it the record of these names.
    auto checked = std::make_shared<CallFlags>();
    // Its flags are kept apart from those of the run, because the byte total found here is needed
    // again if the run fails.
    StartSizeCheck(preloadList, checked);
    auto checking = WaitFor(checked);
    if (!co_await checking) {
        Platform::Log::Error("エラーが発生した");
        co_return Result::Failure<bool>(ErrorCode::E11000009);
    }

    auto flags = std::make_shared<CallFlags>();
    Kestro::AssetBundle_PreloadByList(
        preloadList,
        [](const std::vector<std::string>&, std::function<void()> proceed, std::function<void()>) {
            // Calls the first of the two given functions at once and ignores the second, so the
            // run never pauses for an answer from the user.
            proceed();
        },
        [downloadProgress](double progress) {
            // Callers may pass no progress handler, and calling an empty one would throw.
            if (downloadProgress) {
                downloadProgress(static_cast<float>(progress));
            }
        },
        [flags] { flags->completed = true; },
        [flags](int code, const std::string& reason, KestroStatus) {
            Platform::Log::Error("ダウンロード対象リストの読み込み失敗 : " + std::to_string(code) +
                                 " reason:" + reason);
            flags->error = true;
            flags->completed = true;
        },
        [flags](const std::string& bundleName, AssetBundleLoadError error, const std::string& reason,
                KestroStatus) {
            Platform::Log::Error("ダウンロード失敗 : " + bundleName +
                                 ". code:" + std::string(KestroFramework::AssetBundles::ToString(error)) +
                                 " reason:" + reason);
            // Leaves completed alone, so the wait goes on for the remaining packages; the error is
            // reported once the run ends.
            flags->error = true;
        },
        DownloadParallelMaxCount);
    auto running = WaitFor(flags);
    if (!co_await running) {
        Platform::Log::Error("エラーが発生した");
        // A negative total is raised to 0 before the cast, because -1 as an unsigned 64-bit number
        // would be 18446744073709551615 and any disk would seem too small.
        co_return DownloadFailure(static_cast<std::uint64_t>(std::max<std::int64_t>(checked->totalBytes, 0)));
    }

    // Comes after the packages have arrived, since the connection is opened from them. It is
    // awaited before success is answered, so the caller's next query does not overtake it.
    auto reopening = DB::Connection::Initialize(DB::From::AssetBundle);
    co_await reopening;
    co_return Result::Success(true);
}

// The holder is a function-local static, set up on the first call and shared by later ones; the
// lambda tells it how to build the implementation.
Domain::AssetBundle::IRepository& AssetBundleRepository::Instance() {
    static LazyInstance<Domain::AssetBundle::IRepository> instance(
        "AssetBundleRepository", [] { return std::make_shared<AssetBundleRepositoryImpl>(); });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
