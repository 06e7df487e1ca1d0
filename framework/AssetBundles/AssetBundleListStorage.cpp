#include "framework/AssetBundles/AssetBundleListStorage.h"

#include <algorithm>

#include "platform/core/Exceptions.h"

namespace KestroFramework::AssetBundles {

AssetBundleLoader::AssetBundleListStorage::AssetBundleListStorage(
    std::function<std::string(const std::string&)> onBundleDownloadUrlRequired)
    : OnBundleDownloadUrlRequired(std::move(onBundleDownloadUrlRequired)) {}

std::map<std::string, std::string> AssetBundleLoader::AssetBundleListStorage::Update(
    const AssetBundleList& newList) {
    storage.Set(newList.identity, newList);
    bundleNameAndDownloadUrlDict.clear();
    for (const auto& [identity, list] : storage) {
        const std::string url = OnBundleDownloadUrlRequired(identity);
        for (const auto& info : list.assetBundles) {
            bundleNameAndDownloadUrlDict[info.bundleName] = url;
        }
    }
    std::map<std::string, std::string> assetToBundle;
    for (const auto& [identity, list] : storage) {
        for (const auto& info : list.assetBundles) {
            for (const auto& asset : info.assetNames) {
                assetToBundle[asset] = info.bundleName;
            }
        }
    }
    return assetToBundle;
}

const AssetBundleList& AssetBundleLoader::AssetBundleListStorage::GetListByIdentity(
    const std::string& identity) const {
    const AssetBundleList* list = storage.Find(identity);
    if (!list) {
        throw Platform::KeyNotFoundException("The given key '" + identity +
                                             "' was not present in the dictionary.");
    }
    return *list;
}

std::int64_t AssetBundleLoader::AssetBundleListStorage::AssetBundleWeightFromBundleNames(
    const std::vector<std::string>& bundleNames) const {
    std::int64_t total = 0;
    for (const auto& [identity, list] : storage) {
        for (const auto& info : list.assetBundles) {
            if (std::find(bundleNames.begin(), bundleNames.end(), info.bundleName) != bundleNames.end()) {
                total += info.size;
            }
        }
    }
    return total;
}

AssetBundleInfo AssetBundleLoader::AssetBundleListStorage::AssetBundleInfoFromBundleName(
    const std::string& bundleName) const {
    for (const auto& [identity, list] : storage) {
        const auto found =
            std::find_if(list.assetBundles.begin(), list.assetBundles.end(),
                         [&](const AssetBundleInfo& info) { return info.bundleName == bundleName; });
        if (found != list.assetBundles.end() && !AssetBundleInfo::IsEmpty(*found)) {
            return *found;
        }
    }
    return {};
}

std::vector<std::string> AssetBundleLoader::AssetBundleListStorage::WholeBundleNames() const {
    std::vector<std::string> names;
    for (const auto& [identity, list] : storage) {
        for (const auto& info : list.assetBundles) {
            names.push_back(info.bundleName);
        }
    }
    return names;
}

std::string AssetBundleLoader::AssetBundleListStorage::GetAssetBundleUrl(
    const std::string& bundleName) const {
    const auto found = bundleNameAndDownloadUrlDict.find(bundleName);
    if (found == bundleNameAndDownloadUrlDict.end()) {
        throw Platform::KeyNotFoundException("The given key '" + bundleName +
                                             "' was not present in the dictionary.");
    }
    return found->second + bundleName;
}

std::string AssetBundleLoader::AssetBundleListStorage::CurrentAssetBundleListInfos() const {
    std::string text;
    for (const auto& [identity, list] : storage) {
        if (!text.empty()) {
            text += ", ";
        }
        text += "list:" + identity + " ver:" + list.version;
    }
    return text;
}

}  // namespace KestroFramework::AssetBundles
