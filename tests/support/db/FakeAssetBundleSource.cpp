/*
 * Answers text asset loads from scripts keyed by asset name, and queues a load that has no script
 * until the test completes or drops it. Scripted answers run their callback inside LoadTextAsset,
 * while held ones run it inside CompleteLoaded or CompleteFailed. Scripts are looked up only when
 * a load arrives, so adding one later leaves a load that is already held waiting.
 */
#include "tests/support/db/FakeAssetBundleSource.h"

#include <algorithm>

namespace VRDA::Tests::Support {

Infrastructure::DB::StoredAssetBundleList FakeAssetBundleSource::MainAssets(
    const std::vector<std::pair<std::string, std::string>>& packages,
    const std::map<std::string, std::string>& hashes) {
    Infrastructure::DB::StoredAssetBundleList list{"main_assets", {}};
    for (const auto& [bundle, asset] : packages) {
        const auto hash = hashes.find(bundle);
        // A package without an entry in hashes gets an empty hash: with packages {a, x} and {b, y}
        // and a hash for a alone, b is listed with "".
        list.assetBundles.push_back({bundle, {asset}, hash == hashes.end() ? std::string() : hash->second});
    }
    return list;
}

void FakeAssetBundleSource::ScriptLoaded(const std::string& assetName, std::string bytes) {
    m_scripts[assetName] = Script{true, std::move(bytes), {}, {}};
}

void FakeAssetBundleSource::ScriptFailed(const std::string& assetName, std::string errorName,
                                         std::string reason) {
    m_scripts[assetName] = Script{false, {}, std::move(errorName), std::move(reason)};
}

void FakeAssetBundleSource::LoadTextAsset(const std::string& assetName, Loaded loaded, Failed failed) {
    // Recorded before any callback runs, so a load started from inside a callback comes after this
    // one in the request order.
    m_requests.push_back(assetName);
    auto script = m_scripts.find(assetName);
    if (script == m_scripts.end()) {
        m_pending.push_back({assetName, std::move(loaded), std::move(failed)});
    } else if (script->second.succeeds) {
        loaded(assetName, script->second.bytes);
    } else {
        failed(assetName, script->second.errorName, script->second.reason);
    }
}

std::vector<FakeAssetBundleSource::Held>::iterator FakeAssetBundleSource::FindHeld(
    const std::string& assetName) {
    // Held loads are appended at the back, so the first match is the oldest one for that name.
    return std::find_if(m_pending.begin(), m_pending.end(),
                        [&](const Held& held) { return held.assetName == assetName; });
}

bool FakeAssetBundleSource::CompleteLoaded(const std::string& assetName, std::string bytes) {
    auto held = FindHeld(assetName);
    if (held == m_pending.end()) {
        return false;
    }
    // Taken out of the queue before its callback runs: the callback may start another load, which
    // can grow m_pending and invalidate the iterator.
    Held load = std::move(*held);
    m_pending.erase(held);
    load.loaded(assetName, std::move(bytes));
    return true;
}

bool FakeAssetBundleSource::CompleteFailed(const std::string& assetName, const std::string& errorName,
                                           const std::string& reason) {
    auto held = FindHeld(assetName);
    if (held == m_pending.end()) {
        return false;
    }
    Held load = std::move(*held);
    m_pending.erase(held);
    load.failed(assetName, errorName, reason);
    return true;
}

}  // namespace VRDA::Tests::Support
