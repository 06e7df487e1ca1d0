#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KestroFramework::AssetBundles {

// One package of a package list.
struct AssetBundleInfo {
    std::string bundleName;
    std::vector<std::string> assetNames;
    std::vector<std::string> dependsBundleNames;
    std::uint32_t crc = 0;
    // The content hash: the package version's key in the package cache.
    std::string hash;
    std::int64_t size = 0;

    AssetBundleInfo() = default;
    AssetBundleInfo(std::string bundleName, std::vector<std::string> assetNames,
                    std::vector<std::string> dependsBundleNames, std::uint32_t crc, std::string hash,
                    std::int64_t size)
        : bundleName(std::move(bundleName)),
          assetNames(std::move(assetNames)),
          dependsBundleNames(std::move(dependsBundleNames)),
          crc(crc),
          hash(std::move(hash)),
          size(size) {}

    // No such package: size 0, no asset, or no name.
    static bool IsEmpty(const AssetBundleInfo& record) {
        return record.size == 0 || record.assetNames.empty() || record.bundleName.empty();
    }

    bool operator==(const AssetBundleInfo&) const = default;
};

}  // namespace KestroFramework::AssetBundles
