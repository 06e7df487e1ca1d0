#pragma once

#include <string>

#include "platform/core/Setting.h"

namespace KestroFramework::Settings::AssetBundles {

// Names and time-outs of the asset-package delivery.
class AssetBundlesSettings {
public:
    AssetBundlesSettings() = delete;

    static constexpr const char* ASSETBUNDLES_LIST_STORED_DOMAIN = "assetbundles";
    static constexpr const char* PLATFORM_STR = "Android";
    static constexpr const char* ASSETBUNDLES_DOWNLOAD_PREFIX = "assetbundle_";
    static constexpr const char* ASSETBUNDLES_PRELOADLIST_PREFIX = "preloadlist_";
    static constexpr const char* ASSETBUNDLES_PRELOADBUNDLE_PREFIX = "preloadassetbundle_";
    static constexpr const char* ASSETBUNDLES_ASSETBUNDLELIST_PREFIX = "assetbundlelist_";
    static constexpr double TIMEOUT_SEC = 10.0;

    // Base address (ending in "/") of the preload lists: a deployment setting.
    static constexpr Platform::Setting<std::string> ASSETBUNDLES_URL_DOWNLOAD_PRELOADLIST{
        "framework.preload_list_base_url", "https://content.game.invalid/preloadlist/"};
    // The setting's current value.
    static std::string PreloadListBaseUrl();
};

}  // namespace KestroFramework::Settings::AssetBundles
