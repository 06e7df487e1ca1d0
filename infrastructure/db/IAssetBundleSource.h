#pragma once

#include <string>
#include <vector>

#include "platform/core/UniqueFunction.h"

namespace VRDA::Infrastructure::DB {

// One package of a stored package list: its name and its assets, in list order.
struct AssetBundleEntry {
    std::string bundleName;
    std::vector<std::string> assetNames;
    // For a database package, the content hash its list announces for the database it delivers
    // (DatabaseFile::ContentHash); a database whose bytes do not match it replaces nothing.
    std::string hash;
};

// A package list stored on the device, identified by its identity ("main_assets", ...).
struct StoredAssetBundleList {
    std::string identity;
    std::vector<AssetBundleEntry> assetBundles;
};

// What the database connections need of the app framework's asset packages. The framework sits
// above this layer, so it registers its implementation at start-up (Connection::Configure).
class IAssetBundleSource {
public:
    using Loaded = Platform::UniqueFunction<void(const std::string& assetName, std::string bytes)>;
    // errorName is the framework's load-error name (as shown in logs), reason its explanation.
    using Failed = Platform::UniqueFunction<void(const std::string& assetName, const std::string& errorName,
                                                 const std::string& reason)>;

    virtual ~IAssetBundleSource() = default;

    // The package lists stored on the device; empty when none is stored.
    virtual std::vector<StoredAssetBundleList> AssetBundleLists() = 0;

    // Loads a text asset, downloading its package first when needed, and calls exactly one of
    // the two callbacks, on the main thread (possibly inside this call, when the framework is
    // not ready).
    virtual void LoadTextAsset(const std::string& assetName, Loaded loaded, Failed failed) = 0;
};

}  // namespace VRDA::Infrastructure::DB
