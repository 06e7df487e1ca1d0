/*
 * Reads the preload list address from the shared settings on each call, so nothing is cached here.
 */
#include "framework/Settings/AssetBundles/AssetBundlesSettings.h"

#include "platform/core/Settings.h"

namespace KestroFramework::Settings::AssetBundles {

std::string AssetBundlesSettings::PreloadListBaseUrl() {
    return Platform::Settings::Instance().Get(ASSETBUNDLES_URL_DOWNLOAD_PRELOADLIST);
}

}  // namespace KestroFramework::Settings::AssetBundles
