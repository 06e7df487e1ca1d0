#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/Kestro.h"
#include "platform/assets/PackageCache.h"
#include "platform/core/Settings.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/HangGuard.h"
#include "tests/support/content/FakeContentServer.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/KestroTestGuard.h"

namespace VRDA::Tests::Support {

// The framework booted on a headless frame loop over a temporary folder, its content server the
// loopback FakeContentServer (the framework settings point at it), its package cache a temporary
// one. Before the boot the package lists the server packed are stored, as a device that fetched
// them earlier holds them, so the package feature starts Ready; leave some out to start it None.
class BootedFramework {
public:
    struct Options {
        // Identities whose stored list is left out.
        std::vector<std::string> notStored;
        // The content server's fixture folder of list folders.
        std::filesystem::path fixture = FakeContentServer::DefaultFixture();
        // More lines of the settings file, after the framework's section.
        std::string settings{};
    };

    BootedFramework();
    explicit BootedFramework(Options options);
    ~BootedFramework();
    BootedFramework(const BootedFramework&) = delete;
    BootedFramework& operator=(const BootedFramework&) = delete;

    // The list the server packed for identity at version, as the server sends it.
    static KestroFramework::AssetBundles::AssetBundleList ListOf(const FakeContentServer& server,
                                                                 const std::string& identity,
                                                                 const std::string& version = "1.0.0");

    KestroFramework::Kestro& Framework() const { return m_guard->Framework(); }
    Platform::Engine::HeadlessHost& Host() noexcept { return m_host; }
    FakeContentServer& Server() noexcept { return *m_server; }
    Platform::Assets::PackageCache& Cache() noexcept { return *m_cache; }
    const std::filesystem::path& BasePath() const noexcept { return m_guard->BasePath(); }

    // Steps frames (with a short pause, so loopback replies can arrive) until done holds; false
    // after limit, a guard against a hang.
    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = HANG_GUARD);
    // Steps frames for about duration of wall time, for checks that something does not happen.
    void StepFor(std::chrono::milliseconds duration);

private:
    Platform::Engine::HeadlessHost m_host;
    TempDirectory m_folder;
    std::unique_ptr<FakeContentServer> m_server;
    std::unique_ptr<Platform::Settings> m_settings;
    std::unique_ptr<Platform::ScopedSettingsOverride> m_settingsScope;
    std::unique_ptr<Platform::Assets::PackageCache> m_cache;
    std::unique_ptr<Platform::ScopedInstanceOverride<Platform::Assets::PackageCache>> m_cacheScope;
    std::unique_ptr<KestroTestGuard> m_guard;
};

}  // namespace VRDA::Tests::Support
