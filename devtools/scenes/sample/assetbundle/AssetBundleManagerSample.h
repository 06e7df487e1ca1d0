#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/AssetBundles/AssetBundleInfo.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/AssetBundles/PreloadList.h"
#include "infrastructure/data/download/DownloadData.h"
#include "infrastructure/net/progress/DownloadProgress.h"
#include "platform/async/Task.h"
#include "platform/core/Setting.h"

namespace Platform::Assets {
class AudioClip;
class Sprite;
class TextAsset;
class TemplateReference;
}  // namespace Platform::Assets

namespace VRDA::UI::Scene::Sample::AssetBundle {

// Drives the framework's asset packages directly, for the developer's sample scene: downloads the
// three package lists at a chosen version, checks and fetches what a list still lacks, loads one
// asset of a kind by package name, and clears the loaded packages and the package cache. Every
// failure goes to the log and answers none (or ends the operation); every wait for the framework
// ends, at the latest after WAIT_SECONDS.
class AssetBundleManagerSample {
public:
    static constexpr const char* MainAssetsName = "main_assets";
    static constexpr const char* MusicAssetsName = "music_assets";
    static constexpr const char* VoiceAssetsName = "voice_assets";
    static constexpr const char* PlatformName = "Android";
    static constexpr std::int32_t DownloadParallelMaxCount = 5;
    static constexpr double LIST_DOWNLOAD_TIMEOUT_SEC = 60.0;
    // How long a wait for the framework (its authentication, each of its callbacks) may last, in
    // seconds of real time.
    static constexpr Platform::Setting<double> WAIT_SECONDS{"development.framework_wait_seconds", 60.0};

    std::string MainAssetsVersion = "1.0.0";
    std::string MusicAssetsVersion = "1.0.0";
    std::string VoiceAssetsVersion = "1.0.0";

    // The content server's base address ("framework.content_base_url") ending in "/".
    static std::string ServerPath();
    // The address of a list at a version; none for a version that is not one safe segment.
    static std::optional<std::string> ListUrl(const std::string& listName, const std::string& version);

    Platform::Task<void> DownloadMainAssetsList();
    Platform::Task<void> DownloadMusicAssetsList();
    Platform::Task<void> DownloadVoiceAssetsList();
    using CheckAnswer = std::optional<Infrastructure::Data::Download::DownloadData>;
    Platform::Task<CheckAnswer> CheckDownloadMainAsset();
    Platform::Task<CheckAnswer> CheckDownloadMusicAsset();
    Platform::Task<CheckAnswer> CheckDownloadVoiceAsset();
    Platform::Task<void> DownloadMainAssets(Infrastructure::Progress::DownloadProgress progress);
    Platform::Task<void> DownloadMusicAssets(Infrastructure::Progress::DownloadProgress progress);
    Platform::Task<void> DownloadVoiceAssets(Infrastructure::Progress::DownloadProgress progress);

    static Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> LoadSprite(std::string id);
    static Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> LoadAudioClip(std::string id);
    static Platform::Task<std::shared_ptr<Platform::Assets::TextAsset>> LoadTextAsset(std::string id);
    static Platform::Task<std::shared_ptr<Platform::Assets::TemplateReference>> LoadPrefab(std::string id);
    static void CacheClear();

    static Platform::Task<void> DownloadAssetBundleList(std::string listName, std::string version);
    static Platform::Task<CheckAnswer> CheckDownload(std::string listName,
                                                     std::optional<std::vector<std::string>> names);
    static Platform::Task<void> DownloadAssetBundles(std::string listName,
                                                     std::optional<std::vector<std::string>> names,
                                                     Infrastructure::Progress::DownloadProgress progress);
    static std::optional<std::vector<std::string>> GetAssetBundleNameList(const std::string& listName);
    static std::optional<KestroFramework::AssetBundles::AssetBundleList> GetAssetBundleList(
        const std::string& listName);
    static KestroFramework::AssetBundles::AssetBundleInfo GetAssetBundleInfo(
        const KestroFramework::AssetBundles::AssetBundleList& list, const std::string& bundleName);
    static KestroFramework::AssetBundles::PreloadList CreatePreloadList(
        const std::string& listName, const std::vector<std::string>& names);
};

}  // namespace VRDA::UI::Scene::Sample::AssetBundle
