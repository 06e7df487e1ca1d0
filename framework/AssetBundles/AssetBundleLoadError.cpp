#include "framework/AssetBundles/AssetBundleLoadError.h"

namespace KestroFramework::AssetBundles {

std::string_view ToString(AssetBundleLoadError error) {
    switch (error) {
        case AssetBundleLoadError::Undefined:
            return "Undefined";
        case AssetBundleLoadError::AssetBundleListIsNotReady:
            return "AssetBundleListIsNotReady";
        case AssetBundleLoadError::NotContained:
            return "NotContained";
        case AssetBundleLoadError::CrcMismatched:
            return "CrcMismatched";
        case AssetBundleLoadError::DownloadFailed:
            return "DownloadFailed";
        case AssetBundleLoadError::AssetLoadFailed:
            return "AssetLoadFailed";
        case AssetBundleLoadError::NullAssetFound:
            return "NullAssetFound";
        case AssetBundleLoadError::NoAssetBundleFoundInList:
            return "NoAssetBundleFoundInList";
        case AssetBundleLoadError::FailedToLoadDependentBundles:
            return "FailedToLoadDependentBundles";
        case AssetBundleLoadError::NotContainedAssetBundle:
            return "NotContainedAssetBundle";
        default:
            return "Unknown";
    }
}

}  // namespace KestroFramework::AssetBundles
