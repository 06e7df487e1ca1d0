/*
 * Lets the database layer find and read its files through the packages of the framework.
 * Registering hands the connection an instance of this source; it can then ask for the known
 * package lists and load text assets by name. Packages of the database list also get a hash of
 * their content, worked out from the cached package and remembered per instance.
 */
#include "framework/AssetBundles/KestroAssetBundleSource.h"

#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/Kestro.h"
#include "framework/KestroAssetBundleLoad.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/DatabaseFile.h"
#include "platform/assets/PackageCache.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace KestroFramework::AssetBundles {

using Platform::Assets::TextAsset;
using VRDA::Infrastructure::DB::AssetBundleEntry;
using VRDA::Infrastructure::DB::Connection;
using VRDA::Infrastructure::DB::StoredAssetBundleList;

// A platform exception during setup is logged and goes no further, so the caller carries on with
// the source unregistered.
void KestroAssetBundleSource::Register() {
    try {
        Connection::Configure(
            {Platform::DevicePaths::FilesPath(), Platform::DevicePaths::StreamingAssetsPath().string()},
            std::make_shared<KestroAssetBundleSource>());
    } catch (const Platform::Exception& e) {
        Platform::Log::Warning(std::string("package source not registered: ") + e.what());
    }
}

// Answers the content hash of the package's first asset, or an empty string if the package is not
// cached. It reads what is on the device and starts no download.
std::string KestroAssetBundleSource::DatabaseHash(const std::string& bundleName,
                                                  const std::string& firstAsset, const std::string& url,
                                                  const std::string& listHash) {
    Platform::Assets::PackageCache& cache = Platform::Assets::PackageCache::Instance();
    const Platform::Assets::Hash128 hash = AssetBundleLoader::HashOf(listHash);
    // The list's hash is part of the key, so a new version of a package is worked out afresh and
    // does not get the old version's result.
    const auto key = std::make_pair(bundleName, listHash);
    // The cache is asked first, as a clear of it takes the package away under the memo.
    if (!cache.IsVersionCached(url, hash)) {
        m_hashes.erase(key);
        return "";
    }
    // Saves opening the package and hashing its bytes on each call.
    if (const auto found = m_hashes.find(key); found != m_hashes.end()) {
        return found->second;
    }
    std::string content;
    if (const auto package = cache.Open(Platform::Assets::PackageCache::NameFromUrl(url), hash)) {
        if (const auto text = package->LoadAsset(firstAsset, typeid(TextAsset)).As<TextAsset>()) {
            content = VRDA::Infrastructure::DB::DatabaseFile::ContentHash(text->Bytes());
        }
        package->Unload(true);
    }
    // An empty result is remembered too. A package that did not open, or whose first asset is no
    // text asset, is not tried again until the cache loses it or the list gives another hash.
    m_hashes[key] = content;
    return content;
}

std::vector<StoredAssetBundleList> KestroAssetBundleSource::AssetBundleLists() {
    std::vector<StoredAssetBundleList> lists;
    // Before the framework exists there are no lists to ask for, and the answer is empty.
    if (Kestro::kestro == nullptr) {
        return lists;
    }
    for (const auto& list : Kestro::AssetBundle_AssetBundleLists()) {
        StoredAssetBundleList stored;
        stored.identity = list.identity;
        for (const auto& info : list.assetBundles) {
            AssetBundleEntry entry{info.bundleName, info.assetNames, ""};
            // The test for asset names must come before front() below, which is undefined on an
            // empty list. Entries of other lists keep an empty hash, which spares opening their
            // packages.
            if (list.identity == Connection::DBConnection::DBAssetsName && !info.assetNames.empty() &&
                Kestro::kestro->_assetBundleLoader) {
                // Caught per package, so one that cannot be read keeps its empty hash and the rest
                // of the list is still built.
                try {
                    entry.hash = DatabaseHash(
                        info.bundleName, info.assetNames.front(),
                        Kestro::kestro->_assetBundleLoader->GetAssetBundleDownloadUrl(info.bundleName),
                        info.hash);
                } catch (const Platform::Exception& e) {
                    Platform::Log::Warning("no content hash for package " + info.bundleName + ": " +
                                           e.what());
                }
            }
            stored.assetBundles.push_back(std::move(entry));
        }
        lists.push_back(std::move(stored));
    }
    return lists;
}

void KestroAssetBundleSource::LoadTextAsset(const std::string& assetName, Loaded loaded, Failed failed) {
    // Exactly one of the two is called; both are held together so either may take them.
    struct Callbacks {
        Loaded loaded;
        Failed failed;
    };
    // Each lambda below holds the same pair, so the callbacks live until the load has let go of
    // both lambdas.
    auto callbacks = std::make_shared<Callbacks>(Callbacks{std::move(loaded), std::move(failed)});
    KestroFramework::AssetBundle_LoadAsset<TextAsset>(
        assetName,
        [callbacks](const std::string& name, std::shared_ptr<TextAsset> asset) {
            // A null asset is passed on as loaded with empty bytes, so the receiver has to deal
            // with empty content itself.
            callbacks->loaded(name, asset ? asset->Bytes() : std::string());
        },
        [callbacks](const std::string& name, AssetBundleLoadError error, const std::string& reason,
                    KestroStatus) { callbacks->failed(name, std::string(ToString(error)), reason); });
}

}  // namespace KestroFramework::AssetBundles
