/*
 * Turns the callback interface of the framework's package loader into tasks that can be awaited.
 * Each operation makes a small record on the heap, shares it with its callbacks and lets
 * WaitBounded poll it until a callback marks it completed or the time is up. The lists come first:
 * checks, fetches and loads look their names up in the lists the framework holds, so without a
 * downloaded list they ask for nothing. The object itself keeps just the three version strings,
 * and the rest of the state lives in the framework.
 */
#include "devtools/scenes/sample/assetbundle/AssetBundleManagerSample.h"

#include <chrono>
#include <utility>

#include "framework/AssetBundles/AssetBundleLoadError.h"
#include "framework/AssetBundles/SafeNames.h"
#include "framework/Kestro.h"
#include "framework/KestroAssetBundleLoad.h"
#include "framework/KestroStatus.h"
#include "framework/Settings/App/AppSettings.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/FrameWaits.h"

namespace VRDA::UI::Scene::Sample::AssetBundle {

namespace {

using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using KestroFramework::AssetBundles::AssetBundleList;
using KestroFramework::AssetBundles::AssetBundleLoadError;

// What one running operation keeps; never shared with another.
struct OperationRecord {
    // A plain field with no lock, so the callbacks have to run on the thread that polls it.
    bool completed = false;
    // Can be set while the operation is still going on, as when one package of a fetch fails;
    // completed alone ends the wait.
    bool error = false;
    std::int32_t count = 0;
    std::int64_t size = 0;
};

// The asset stays null after a failure or a timeout, so callers need to test just that pointer.
template <class T>
struct LoadRecord {
    bool completed = false;
    std::shared_ptr<T> asset;
};

// Waits, testing once per frame, until done holds or the bound has passed; answers whether it held.
Platform::Task<bool> WaitBounded(std::function<bool()> done, std::string what) {
    // Read at each call, so a changed setting counts from the next wait on. The steady clock keeps
    // the bound right when the system time is changed.
    const double bound = Platform::Settings::Instance().Get(AssetBundleManagerSample::WAIT_SECONDS);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(bound);
    // Named, not a temporary of the co_await: g++ 12 destroys such a temporary's captures twice.
    Platform::Engine::FrameWait waiting = Platform::Engine::WaitUntil(
        [done, until] { return done() || std::chrono::steady_clock::now() >= until; });
    co_await waiting;
    // The wait ends for either reason, so done is asked once more. With a bound of 60, an answer
    // after 59 s gives true, and so does one that lands in the frame where the time runs out;
    // silence gives false and a log line.
    if (done()) {
        co_return true;
    }
    Platform::Log::Error(what + ": no answer within " + std::to_string(bound) + " s");
    co_return false;
}

std::string ErrorText(Kestro::ListDownloadErrorAndCode error) {
    return std::to_string(static_cast<int>(error.error)) + ":" + std::to_string(error.code);
}

// Loads one asset by its full name. Each callback owns a share of the record, so an answer that
// comes after the timeout still writes into live memory and is then dropped with the record.
template <class T>
Platform::Task<std::shared_ptr<T>> LoadNamed(std::string assetName) {
    auto record = std::make_shared<LoadRecord<T>>();
    KestroFramework::AssetBundle_LoadAsset<T>(
        assetName,
        [record](const std::string&, std::shared_ptr<T> asset) {
            record->asset = std::move(asset);
            record->completed = true;
        },
        [record](const std::string& name, AssetBundleLoadError error, const std::string& reason,
                 KestroStatus) {
            Platform::Log::Error("アセット読み込み失敗 : " + name +
                                 " err:" + std::string(KestroFramework::AssetBundles::ToString(error)) +
                                 " reason:" + reason);
            record->completed = true;
        });
    Platform::Task<bool> waiting =
        WaitBounded([record] { return record->completed; }, "loading " + assetName);
    // The answer is not needed: after a failure or a timeout the asset is still null, and both
    // have been logged.
    co_await waiting;
    co_return record->asset;
}

// The first asset of the package id in the main list; empty when there is none.
std::string MainAssetName(const std::string& id) {
    const auto list = AssetBundleManagerSample::GetAssetBundleList(AssetBundleManagerSample::MainAssetsName);
    if (!list) {
        return {};
    }
    const auto info = AssetBundleManagerSample::GetAssetBundleInfo(*list, id);
    // front() on an empty vector is undefined, and an unknown package comes back as a blank info,
    // so the names are tested first.
    return info.assetNames.empty() ? std::string() : info.assetNames.front();
}

// The first asset of the package id in the main list as a T; none, asking nothing, without one.
template <class T>
Platform::Task<std::shared_ptr<T>> LoadFromMain(std::string id) {
    const std::string assetName = MainAssetName(id);
    if (assetName.empty()) {
        co_return nullptr;
    }
    Platform::Task<std::shared_ptr<T>> loading = LoadNamed<T>(assetName);
    co_return co_await loading;
}

}  // namespace

std::string AssetBundleManagerSample::ServerPath() {
    // The slash is added without a look at the setting, so the base is expected to end without
    // one.
    return Platform::Settings::Instance().Get(
               KestroFramework::Settings::App::AppSettings::CONTENT_SERVER_BASE_URL) +
           "/";
}

std::optional<std::string> AssetBundleManagerSample::ListUrl(const std::string& listName,
                                                             const std::string& version) {
    // A version typed by the developer goes into the address: one plain segment only.
    if (!KestroFramework::AssetBundles::SafeNames::IsSafeSegment(version)) {
        return std::nullopt;
    }
    // The list name appears twice: main_assets at 1.0.0 gives the base plus
    // main_assets/Android/1.0.0/main_assets.json.
    return ServerPath() + listName + "/" + PlatformName + "/" + version + "/" + listName + ".json";
}

// The version is copied into the call, so a change of MainAssetsVersion takes effect with the next
// download, not the running one.
Platform::Task<void> AssetBundleManagerSample::DownloadMainAssetsList() {
    return DownloadAssetBundleList(MainAssetsName, MainAssetsVersion);
}
Platform::Task<void> AssetBundleManagerSample::DownloadMusicAssetsList() {
    return DownloadAssetBundleList(MusicAssetsName, MusicAssetsVersion);
}
Platform::Task<void> AssetBundleManagerSample::DownloadVoiceAssetsList() {
    return DownloadAssetBundleList(VoiceAssetsName, VoiceAssetsVersion);
}

// The names are looked up before the check starts. If the list has not been downloaded, none is
// passed on and the check answers none without asking the framework.
Platform::Task<AssetBundleManagerSample::CheckAnswer> AssetBundleManagerSample::CheckDownloadMainAsset() {
    return CheckDownload(MainAssetsName, GetAssetBundleNameList(MainAssetsName));
}
Platform::Task<AssetBundleManagerSample::CheckAnswer> AssetBundleManagerSample::CheckDownloadMusicAsset() {
    return CheckDownload(MusicAssetsName, GetAssetBundleNameList(MusicAssetsName));
}
Platform::Task<AssetBundleManagerSample::CheckAnswer> AssetBundleManagerSample::CheckDownloadVoiceAsset() {
    return CheckDownload(VoiceAssetsName, GetAssetBundleNameList(VoiceAssetsName));
}

Platform::Task<void> AssetBundleManagerSample::DownloadMainAssets(
    Infrastructure::Progress::DownloadProgress progress) {
    return DownloadAssetBundles(MainAssetsName, GetAssetBundleNameList(MainAssetsName), std::move(progress));
}
Platform::Task<void> AssetBundleManagerSample::DownloadMusicAssets(
    Infrastructure::Progress::DownloadProgress progress) {
    return DownloadAssetBundles(MusicAssetsName, GetAssetBundleNameList(MusicAssetsName),
                                std::move(progress));
}
Platform::Task<void> AssetBundleManagerSample::DownloadVoiceAssets(
    Infrastructure::Progress::DownloadProgress progress) {
    return DownloadAssetBundles(VoiceAssetsName, GetAssetBundleNameList(VoiceAssetsName),
                                std::move(progress));
}

Platform::Task<void> AssetBundleManagerSample::DownloadAssetBundleList(std::string listName,
                                                                       std::string version) {
    // The address is settled before the wait for authentication, so a bad version ends here at
    // once and costs no request.
    const std::optional<std::string> url = ListUrl(listName, version);
    if (!url) {
        Platform::Log::Error("アセットバンドルリストのダウンロードに失敗 : the version \"" + version +
                             "\" is no plain name; nothing was asked");
        co_return;
    }
    Platform::Task<bool> authenticated = WaitBounded([] { return Kestro::Auth_IsAuthenticated(); },
                                                     "the authentication before the list " + listName);
    if (!co_await authenticated) {
        co_return;
    }
    auto record = std::make_shared<OperationRecord>();
    Kestro::AssetBundle_DownloadAssetBundleListFromUrlManually(
        *url,
        [record, listName, version](Kestro::ListDownloadResult) {
            // Success and failure both set completed, so an error ends the wait at once. The task
            // itself does not tell them apart; GetAssetBundleList shows whether the list is there.
            record->completed = true;
            Platform::Log::Debug("アセットバンドルリストのダウンロードに成功 : " + listName +
                                 ", ver : " + version);
        },
        [record](Kestro::ListDownloadErrorAndCode error, const std::string& reason, KestroStatus status) {
            record->completed = true;
            Platform::Log::Error("アセットバンドルリストのダウンロードに失敗 : " + ErrorText(error) + ", " +
                                 reason + ", " + status.ToString());
        },
        LIST_DOWNLOAD_TIMEOUT_SEC);
    // Two limits apply: the framework gets LIST_DOWNLOAD_TIMEOUT_SEC, this wait follows
    // WAIT_SECONDS. With that setting at 10 the method returns after about 10 s, while the
    // download may still succeed later.
    Platform::Task<bool> waiting =
        WaitBounded([record] { return record->completed; }, "the list " + listName);
    co_await waiting;
}

std::optional<AssetBundleList> AssetBundleManagerSample::GetAssetBundleList(const std::string& listName) {
    for (AssetBundleList& list : Kestro::AssetBundle_AssetBundleLists()) {
        if (list.identity == listName) {
            // The match is moved out instead of copied, which relies on the framework handing out
            // a container of its own for each call.
            return std::move(list);
        }
    }
    return std::nullopt;
}

KestroFramework::AssetBundles::AssetBundleInfo AssetBundleManagerSample::GetAssetBundleInfo(
    const AssetBundleList& list, const std::string& bundleName) {
    for (const auto& info : list.assetBundles) {
        if (info.bundleName == bundleName) {
            return info;
        }
    }
    // An unknown name gives a blank info, not an error; callers recognise it by its empty
    // assetNames.
    return {};
}

// None means the list is not there; an empty vector means it is there without packages, and then
// the framework is still asked.
std::optional<std::vector<std::string>> AssetBundleManagerSample::GetAssetBundleNameList(
    const std::string& listName) {
    const auto list = GetAssetBundleList(listName);
    if (!list) {
        Platform::Log::Error("アセットバンドルリストがダウンロードできていない");
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& info : list->assetBundles) {
        names.push_back(info.bundleName);
    }
    return names;
}

KestroFramework::AssetBundles::PreloadList AssetBundleManagerSample::CreatePreloadList(
    const std::string& listName, const std::vector<std::string>& names) {
    return {listName, names};
}

Platform::Task<AssetBundleManagerSample::CheckAnswer> AssetBundleManagerSample::CheckDownload(
    std::string listName, std::optional<std::vector<std::string>> names) {
    if (!names) {
        co_return std::nullopt;
    }
    const auto preload = CreatePreloadList(listName, *names);
    for (const std::string& name : preload.bundleNames) {
        Platform::Log::Debug("name : " + name);
    }
    auto record = std::make_shared<OperationRecord>();
    Kestro::AssetBundle_CheckDownloadSize(
        preload,
        [record](int fileCount, std::int64_t totalBytes) {
            record->count = fileCount;
            record->size = totalBytes;
            record->completed = true;
        },
        [record](int code, const std::string& reason, KestroStatus) {
            Platform::Log::Error("ダウンロード対象リストの読み込み失敗 : " + std::to_string(code) +
                                 " reason:" + reason);
            record->completed = true;
            record->error = true;
        });
    Platform::Task<bool> waiting =
        WaitBounded([record] { return record->completed; }, "the check of " + listName);
    // A timeout and a reported error are both answered as none, so they cannot be mistaken for
    // nothing left to download.
    if (!co_await waiting || record->error) {
        co_return std::nullopt;
    }
    // Size comes before count here: 3 files of 2048 bytes together give (true, 2048, 3), and 0
    // files give false, the sign that nothing is lacking.
    co_return Infrastructure::Data::Download::DownloadData(record->count > 0, record->size, record->count);
}

Platform::Task<void> AssetBundleManagerSample::DownloadAssetBundles(
    std::string listName, std::optional<std::vector<std::string>> names,
    Infrastructure::Progress::DownloadProgress progress) {
    if (!names) {
        co_return;
    }
    const auto preload = CreatePreloadList(listName, *names);
    auto record = std::make_shared<OperationRecord>();
    auto apply = progress.ApplyProgress();
    Kestro::AssetBundle_PreloadByList(
        preload,
        [](const std::vector<std::string>&, std::function<void()> proceed, std::function<void()>) {
            // Goes ahead at once without asking anybody; the other function offered is never
            // called.
            proceed();
        },
        [apply](double fraction) {
            if (apply) {
                apply(static_cast<float>(fraction));
            }
        },
        [record] { record->completed = true; },
        [record](int code, const std::string& reason, KestroStatus) {
            Platform::Log::Error("ダウンロード対象リストの読み込み失敗 : " + std::to_string(code) +
                                 " reason:" + reason);
            record->error = true;
            record->completed = true;
        },
        [record](const std::string& name, AssetBundleLoadError error, const std::string& reason,
                 KestroStatus) {
            Platform::Log::Error("ダウンロード失敗 : " + name +
                                 ". code:" + std::string(KestroFramework::AssetBundles::ToString(error)) +
                                 " reason:" + reason);
            // completed is left alone here: with 1 of 10 packages failing, the wait goes on for
            // the other 9, and the error shows up in the test at the end.
            record->error = true;
        },
        DownloadParallelMaxCount, 0.0);
    Platform::Task<bool> waiting =
        WaitBounded([record] { return record->completed; }, "the fetch of " + listName);
    const bool ended = co_await waiting;
    // The task carries no result, so a failed or unanswered fetch shows in the log alone.
    if (!ended || record->error) {
        Platform::Log::Error("エラーが発生した");
    }
}

Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> AssetBundleManagerSample::LoadSprite(
    std::string id) {
    const std::string assetName = MainAssetName(id);
    if (assetName.empty()) {
        co_return nullptr;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Texture2D>> loading =
        LoadNamed<Platform::Assets::Texture2D>(assetName);
    const auto texture = co_await loading;
    if (!texture) {
        co_return nullptr;
    }
    // The rectangle covers the whole texture: 256 by 128 pixels give Rect{0, 0, 256, 128}.
    co_return Platform::Assets::Sprite::Create(
        texture,
        Platform::Engine::Rect{0, 0, static_cast<float>(texture->Width()),
                               static_cast<float>(texture->Height())},
        {0.5f, 0.5f});
}

Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> AssetBundleManagerSample::LoadAudioClip(
    std::string id) {
    std::string assetName;
    // The order decides when lists share a package name: main wins over music, music over voice.
    for (const char* listName : {MainAssetsName, MusicAssetsName, VoiceAssetsName}) {
        const auto list = GetAssetBundleList(listName);
        if (!list) {
            continue;
        }
        const auto info = GetAssetBundleInfo(*list, id);
        // A package without assets does not end the search, so a later list can still supply the
        // name.
        if (!info.assetNames.empty()) {
            assetName = info.assetNames.front();
            break;
        }
    }
    if (assetName.empty()) {
        co_return nullptr;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
        LoadNamed<Platform::Assets::AudioClip>(assetName);
    co_return co_await loading;
}

Platform::Task<std::shared_ptr<Platform::Assets::TextAsset>> AssetBundleManagerSample::LoadTextAsset(
    std::string id) {
    return LoadFromMain<Platform::Assets::TextAsset>(id);
}

Platform::Task<std::shared_ptr<Platform::Assets::TemplateReference>> AssetBundleManagerSample::LoadPrefab(
    std::string id) {
    return LoadFromMain<Platform::Assets::TemplateReference>(id);
}

void AssetBundleManagerSample::CacheClear() {
    Kestro::AssetBundle_UnloadOnMemoryAssetBundles();
    Kestro::AssetBundle_DeleteAllStorageCache();
}

}  // namespace VRDA::UI::Scene::Sample::AssetBundle
