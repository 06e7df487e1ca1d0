#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/db/IAssetBundleSource.h"

namespace KestroFramework::AssetBundles {

// The framework's package lists and text-asset loads as the database connections use them.
class KestroAssetBundleSource : public VRDA::Infrastructure::DB::IAssetBundleSource {
public:
    // Registers a source with the database connections, over the device's folders; logged and
    // skipped when the connections are already in use.
    static void Register();

    // The stored lists. A package of the database list whose listed version is in the package cache
    // (checked against the list's CRC and hash when it came) carries the content hash of its first
    // asset; others carry none, so the connections keep their local file until it is fetched.
    std::vector<VRDA::Infrastructure::DB::StoredAssetBundleList> AssetBundleLists() override;
    void LoadTextAsset(const std::string& assetName, Loaded loaded, Failed failed) override;

private:
    std::string DatabaseHash(const std::string& bundleName, const std::string& firstAsset,
                             const std::string& url, const std::string& listHash);

    // Content hashes by (package name, listed hash), so a package is read once while it is cached.
    std::map<std::pair<std::string, std::string>, std::string> m_hashes;
};

}  // namespace KestroFramework::AssetBundles
