#pragma once

#include <string_view>

namespace KestroFramework::AssetBundles {

// The kind of every package or asset failure the framework reports.
enum class AssetBundleLoadError {
    Undefined = 0,
    AssetBundleListIsNotReady = 1,
    NotContained = 2,
    CrcMismatched = 3,
    DownloadFailed = 4,
    AssetLoadFailed = 5,
    NullAssetFound = 6,
    NoAssetBundleFoundInList = 7,
    FailedToLoadDependentBundles = 8,
    NotContainedAssetBundle = 9,
};

// The kind's name, as logs show it.
std::string_view ToString(AssetBundleLoadError error);

}  // namespace KestroFramework::AssetBundles
