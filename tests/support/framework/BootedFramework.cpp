/*
 * Builds a temporary world around the framework and boots it, in an order where each step feeds
 * the next: frame loop, settings that name the server, package cache, stored lists, and last the
 * guard that creates the framework. The constructor returns only once the boot has finished.
 * Teardown starts with the framework, while everything it uses is still alive.
 */
#include "tests/support/framework/BootedFramework.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "framework/Settings/AssetBundles/AssetBundlesSettings.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Tests::Support {

namespace fs = std::filesystem;
using KestroFramework::Kestro;
using KestroFramework::AssetBundles::AssetBundleList;

BootedFramework::BootedFramework() : BootedFramework(Options{}) {}

// The server is made before the body runs because the settings file needs its base URL.
BootedFramework::BootedFramework(Options options)
    : m_server(std::make_unique<FakeContentServer>(options.fixture)) {
    // The loop has to be current before the guard creates the framework, or the framework would
    // run on an updater that nothing here pumps.
    m_host.BootEmptyScene();
    const fs::path settingsFile = m_folder / "settings.toml";
    {
        // The inner block closes the file before the settings are read from it. Lines from
        // options.settings come last, so they fall under [framework] unless they open a table of
        // their own.
        std::ofstream out(settingsFile);
        out << "[framework]\n"
            << "content_base_url = \"" << m_server->BaseUrl() << "\"\n"
            << "preload_list_base_url = \"" << m_server->BaseUrl() << "/preload/\"\n"
            << options.settings;
    }
    ::chmod(settingsFile.c_str(), 0600);
    m_settings = std::make_unique<Platform::Settings>(
        Platform::Settings::Sources{Platform::Settings::DefaultSources().defaults, settingsFile});
    // The overrides hold references to m_settings and m_cache, which are declared before them and
    // so outlive them on destruction.
    m_settingsScope = std::make_unique<Platform::ScopedSettingsOverride>(*m_settings);
    m_cache = std::make_unique<Platform::Assets::PackageCache>(m_folder / "PackageCache", 64u << 20);
    m_cacheScope =
        std::make_unique<Platform::ScopedInstanceOverride<Platform::Assets::PackageCache>>(*m_cache);

    const fs::path base = m_folder / "persistent";
    const fs::path stored =
        base / KestroFramework::Settings::AssetBundles::AssetBundlesSettings::ASSETBUNDLES_LIST_STORED_DOMAIN;
    fs::create_directories(stored);
    for (const char* identity : {"main_assets", "music_assets", "voice_assets"}) {
        if (std::find(options.notStored.begin(), options.notStored.end(), identity) ==
            options.notStored.end()) {
            // The temporary stream closes at the end of the statement, so the list is complete on
            // disk before the boot looks for it.
            std::ofstream(stored / identity) << ListOf(*m_server, identity).ToJson();
        }
    }
    m_guard = std::make_unique<KestroTestGuard>(base);
    // Both conditions are needed: the manifest store has to exist and authentication has to be
    // done. If the guard time passes first, the throw skips the destructor and the members unwind
    // in reverse order, the framework guard first.
    if (!StepUntil(
            [this] { return Framework()._appManifestStore != nullptr && Kestro::Auth_IsAuthenticated(); })) {
        throw Platform::InvalidOperationException("the framework did not boot");
    }
}

BootedFramework::~BootedFramework() {
    // The framework goes first, ahead of the member order, so that the two frames below can still
    // run what its end posted to the loop.
    m_guard.reset();
    // Transfers aborted by the framework's going end through the loop's context.
    m_host.Step(2);
}

AssetBundleList BootedFramework::ListOf(const FakeContentServer& server, const std::string& identity,
                                        const std::string& version) {
    AssetBundleList list;
    list.identity = identity;
    list.target = "Android";
    list.version = version;
    // Checksum, hash and size come from the packages the server really packed, so a download
    // checked against this list matches what is served.
    for (const auto& packed : server.Packages(identity, version)) {
        list.assetBundles.emplace_back(packed.name, packed.assetNames, packed.dependencies, packed.digest.crc,
                                       packed.digest.hash.ToString(),
                                       static_cast<std::int64_t>(packed.digest.size));
    }
    return list;
}

bool BootedFramework::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    // Only a timeout becomes false; any other exception from the loop or from done reaches the
    // caller.
    try {
        m_host.RunUntil(done, limit);
        return true;
    } catch (const Platform::TimeoutException&) {
        return false;
    }
}

void BootedFramework::StepFor(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    // The time is checked before each frame, so a zero duration steps none and the last frame may
    // end a little late.
    while (std::chrono::steady_clock::now() < end) {
        m_host.Step(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace VRDA::Tests::Support
