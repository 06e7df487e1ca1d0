#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/AssetBundles/AssetBundleInfo.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "infrastructure/api/IAssetApi.h"

namespace VRDA::Infrastructure::Api {

// The asset facade over the framework's package loader. Each call reads the stored package lists
// again and loads again: caching is the asset loader's.
class KestroAssetApi final : public IAssetApi {
public:
    static constexpr const char* MainAssetsName = "main_assets";
    static constexpr const char* MusicAssetsName = "music_assets";
    static constexpr const char* VoiceAssetsName = "voice_assets";

    // Searched in "main_assets". A resource id that is not a package of the list, or a package that
    // lists no asset, faults the task.
    Platform::Task<Answer<Platform::Assets::Sprite>> GetSprite(std::string resourceId) override;
    // Searched in "main_assets", then "music_assets", then "voice_assets".
    Platform::Task<Answer<Platform::Assets::AudioClip>> GetAudioClip(std::string resourceId) override;
    Platform::Task<Answer<Platform::Assets::TextAsset>> GetTextAsset(std::string resourceId) override;
    // A template whose load fails, or whose name has no registered builder, faults the task. Its
    // skeleton graphics draw with the premultiplied-alpha shader their material starts with.
    Platform::Task<Answer<Platform::Assets::TemplateReference>> GetPrefab(std::string resourceId) override;

    // The first stored list of that identity.
    static std::optional<KestroFramework::AssetBundles::AssetBundleList> GetAssetBundleList(
        const std::string& assetBundleListName);
    // The list's first package of that name, or an empty record.
    static KestroFramework::AssetBundles::AssetBundleInfo GetAssetBundleInfo(
        const KestroFramework::AssetBundles::AssetBundleList& abList, const std::string& bundleName);
};

}  // namespace VRDA::Infrastructure::Api
