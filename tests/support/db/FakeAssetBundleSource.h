#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/db/IAssetBundleSource.h"

namespace VRDA::Tests::Support {

// The app framework's asset packages as the database connections see them. Loads of a scripted
// asset answer at once; any other load is held until the test answers or drops it.
class FakeAssetBundleSource : public Infrastructure::DB::IAssetBundleSource {
public:
    // The stored lists, as the framework would answer them.
    std::vector<Infrastructure::DB::StoredAssetBundleList> lists;

    // A "main_assets" list with one package per (package name, asset name); hashes gives the content
    // hash of a package by its name.
    static Infrastructure::DB::StoredAssetBundleList MainAssets(
        const std::vector<std::pair<std::string, std::string>>& packages,
        const std::map<std::string, std::string>& hashes = {});

    void ScriptLoaded(const std::string& assetName, std::string bytes);
    void ScriptFailed(const std::string& assetName, std::string errorName, std::string reason);

    std::vector<Infrastructure::DB::StoredAssetBundleList> AssetBundleLists() override { return lists; }
    void LoadTextAsset(const std::string& assetName, Loaded loaded, Failed failed) override;

    // Every asset name asked for, in order.
    const std::vector<std::string>& Requests() const noexcept { return m_requests; }
    std::size_t PendingCount() const noexcept { return m_pending.size(); }
    // Answers the oldest held load of the asset; false when none is held.
    bool CompleteLoaded(const std::string& assetName, std::string bytes);
    bool CompleteFailed(const std::string& assetName, const std::string& errorName,
                        const std::string& reason);
    // Lets go of every held load without calling either callback.
    void DropPending() { m_pending.clear(); }

private:
    struct Held {
        std::string assetName;
        Loaded loaded;
        Failed failed;
    };
    struct Script {
        bool succeeds;
        std::string bytes;
        std::string errorName;
        std::string reason;
    };
    std::vector<Held>::iterator FindHeld(const std::string& assetName);

    std::map<std::string, Script> m_scripts;
    std::vector<Held> m_pending;
    std::vector<std::string> m_requests;
};

}  // namespace VRDA::Tests::Support
