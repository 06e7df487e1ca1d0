#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/AssetBundles/AssetBundleLoader.h"
#include "platform/core/OrderedMap.h"

namespace KestroFramework::AssetBundles {

// The package lists a loader knows, one per identity in the order they first came, with the base URL
// of each package.
class AssetBundleLoader::AssetBundleListStorage {
public:
    explicit AssetBundleListStorage(
        std::function<std::string(const std::string& listIdentity)> onBundleDownloadUrlRequired);

    // Keeps newList (replacing one of its identity), rebuilds the package URLs and answers the table
    // from asset name to package name. An error of the URL operation reaches the caller, newList
    // already kept.
    std::map<std::string, std::string> Update(const AssetBundleList& newList);
    const AssetBundleList& GetListByIdentity(const std::string& identity) const;
    std::int64_t AssetBundleWeightFromBundleNames(const std::vector<std::string>& bundleNames) const;
    AssetBundleInfo AssetBundleInfoFromBundleName(const std::string& bundleName) const;
    std::vector<std::string> WholeBundleNames() const;
    std::string GetAssetBundleUrl(const std::string& bundleName) const;
    std::string CurrentAssetBundleListInfos() const;

    Platform::OrderedMap<std::string, AssetBundleList> storage;
    std::map<std::string, std::string> bundleNameAndDownloadUrlDict;
    std::function<std::string(const std::string& listIdentity)> OnBundleDownloadUrlRequired;
};

}  // namespace KestroFramework::AssetBundles
