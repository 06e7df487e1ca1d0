// 500 asset loads through the framework (AssetBundle_LoadAsset) from packages already in memory, run
// to completion frame by frame, beside the same 500 loads straight from the open packages.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/Kestro.h"
#include "framework/KestroAssetBundleLoad.h"
#include "platform/assets/Hash128.h"
#include "platform/assets/PackageCache.h"
#include "platform/assets/PackageFormat.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/ScopedInstanceOverride.h"
#include "platform/engine/HeadlessHost.h"

namespace {

namespace fs = std::filesystem;
using KestroFramework::Kestro;
using KestroFramework::AssetBundles::AssetBundleList;
using KestroFramework::AssetBundles::AssetBundleLoader;
using Platform::Assets::LoadedPackage;
using Platform::Assets::PackageCache;
using Platform::Assets::TextAsset;
using Platform::Engine::HeadlessHost;

constexpr int PACKAGES = 50;
// The direct loads divide an asset's index by this to find its package, so each package must hold
// exactly this many.
constexpr int ASSETS_PER_PACKAGE = 10;

// A booted framework whose loader holds PACKAGES packages in memory, each in the package cache too.
class Fixture {
public:
    // The framework's statics are saved before the body boots it, and the destructor puts them
    // back. m_host is declared before m_saved, so it is constructed ahead of the save and
    // destroyed after the other members.
    Fixture() : m_saved(Kestro::SaveStaticsForTesting()) {
        // The process id keeps benchmark processes that run side by side out of each other's
        // folder.
        m_base = fs::temp_directory_path() / ("bench_asset_loads_" + std::to_string(::getpid()));
        fs::create_directories(m_base);
        m_cache = std::make_unique<PackageCache>(m_base / "PackageCache", 1ull << 30);
        // Set before the framework boots, so that code asking for the current PackageCache gets
        // the one in the temporary folder.
        m_cacheScope = std::make_unique<Platform::ScopedInstanceOverride<PackageCache>>(*m_cache);
        m_host.BootEmptyScene();
        Kestro::TestEntryPoint((m_base / "persistent").string());
        m_host.Step(3);
        // Taken only after the entry point and three frames have run, as the pointer is
        // dereferenced here.
        Kestro& kestro = *Kestro::kestro;

        AssetBundleList list;
        list.identity = "main_assets";
        list.target = "Android";
        list.version = "1.0.0";
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> packed;
        // Packages are built in one pass and put into the loader in a second, because the loader
        // is set up from the finished list, with checksums and sizes that need the bytes.
        for (int p = 0; p < PACKAGES; ++p) {
            const std::string name = "package_" + std::to_string(p);
            Platform::Assets::PackageWriter writer;
            std::vector<std::string> assets;
            for (int a = 0; a < ASSETS_PER_PACKAGE; ++a) {
                assets.push_back(name + "_asset_" + std::to_string(a));
                // Each asset is 2048 copies of one letter, a to j within a package.
                const std::string body(2048, static_cast<char>('a' + a));
                writer.Add(assets.back(), Platform::Assets::AssetKind::Text, Platform::Assets::AsBytes(body));
                m_assetNames.push_back(assets.back());
            }
            std::vector<std::uint8_t> bytes = writer.Build();
            list.assetBundles.emplace_back(
                name, assets, std::vector<std::string>{}, Platform::Assets::Crc32(bytes),
                Platform::Assets::Hash128::Of(bytes).ToString(), static_cast<std::int64_t>(bytes.size()));
            // The bytes may be moved away only now, after the list entry has taken its checksum,
            // hash and size from them.
            packed.emplace_back(name, std::move(bytes));
        }
        kestro.ReadyLoaderAndPreloader(list);
        kestro.assetBundleFeatState = Kestro::AssetBundlesFeatureState::Ready;
        AssetBundleLoader& loader = *kestro._assetBundleLoader;
        for (auto& [name, bytes] : packed) {
            // The same function over the same bytes as in the list entry, so the two hashes agree.
            const auto hash = Platform::Assets::Hash128::Of(bytes);
            const fs::path staged = m_cache->StagingPath();
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file before Insert is given its path.
            std::ofstream(staged, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            // The cache name is derived from the loader's own download address for the package, so
            // the entry goes by the name that address yields.
            m_cache->Insert(PackageCache::NameFromUrl(loader.GetAssetBundleDownloadUrl(name)), hash, staged);
            auto package = LoadedPackage::FromBytes(name, bytes);
            // The loader and m_packages share one LoadedPackage, so both benchmarks read from the
            // same kind of open package. The hash goes in under the same name as the package.
            loader.onMemoryCache[name] = package;
            loader.hashCache[name] = hash;
            m_packages.push_back(package);
        }
    }
    // The order matters: the framework's statics are put back first, then the packages are
    // released, the override is dropped before the cache it refers to, and the folder goes last,
    // when the cache that lives in it is gone.
    ~Fixture() {
        Kestro::RestoreStaticsForTesting(std::move(m_saved));
        m_packages.clear();
        m_cacheScope.reset();
        m_cache.reset();
        fs::remove_all(m_base);
    }

    HeadlessHost& Host() { return m_host; }
    // In the order of packing: names 0 to 9 belong to package 0, 10 to 19 to package 1, and so on.
    const std::vector<std::string>& AssetNames() const { return m_assetNames; }
    const std::vector<std::shared_ptr<LoadedPackage>>& Packages() const { return m_packages; }

private:
    HeadlessHost m_host;
    std::shared_ptr<Kestro::StaticsForTesting> m_saved;
    fs::path m_base;
    std::unique_ptr<PackageCache> m_cache;
    std::unique_ptr<Platform::ScopedInstanceOverride<PackageCache>> m_cacheScope;
    std::vector<std::string> m_assetNames;
    std::vector<std::shared_ptr<LoadedPackage>> m_packages;
};

void BM_FrameworkLoads(benchmark::State& state) {
    // Built outside the timed loop. The library may call this function several times while it
    // settles the iteration count, and each call gets a fresh fixture after the last one has
    // removed its folder.
    Fixture fixture;
    for (auto _ : state) {
        int answered = 0;
        for (const auto& name : fixture.AssetNames()) {
            // Success and failure both count as an answer, so a failed load cannot keep the wait
            // below from ending. Both callbacks hold a reference to answered, which must therefore
            // outlive them; the wait sees to that.
            KestroFramework::AssetBundle_LoadAsset<TextAsset>(
                name, [&answered](const std::string&, std::shared_ptr<TextAsset>) { ++answered; },
                [&answered](const std::string&, KestroFramework::AssetBundles::AssetBundleLoadError,
                            const std::string&, KestroFramework::KestroStatus) { ++answered; });
        }
        while (answered < static_cast<int>(fixture.AssetNames().size())) {
            fixture.Host().Step(1);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(fixture.AssetNames().size()));
}
// Wall-clock time, because the main thread's CPU time would leave out waiting and work done on
// other threads.
BENCHMARK(BM_FrameworkLoads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DirectLoads(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        std::vector<std::shared_ptr<Platform::Assets::AssetRequest>> requests;
        for (int i = 0; i < static_cast<int>(fixture.AssetNames().size()); ++i) {
            // Index 37 gives 37 / 10 = 3, and name 37 is package_3_asset_7, so the name and its
            // package agree.
            requests.push_back(
                fixture.Packages()[static_cast<std::size_t>(i / ASSETS_PER_PACKAGE)]->LoadAssetAsync(
                    fixture.AssetNames()[static_cast<std::size_t>(i)], typeid(TextAsset)));
        }
        // Waited for as the framework waits: looked at once per frame.
        for (bool all = false; !all;) {
            // The frame runs before the requests are looked at, so a round takes at least one
            // frame even if they finish at once.
            fixture.Host().Step(1);
            all = true;
            for (const auto& request : requests) {
                // Once one request is found unfinished, the && skips IsDone for the rest of this
                // frame.
                all = all && request->IsDone();
            }
        }
    }
    // The same item count as in the framework's benchmark, so the two rates compare load for load.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(fixture.AssetNames().size()));
}
BENCHMARK(BM_DirectLoads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
