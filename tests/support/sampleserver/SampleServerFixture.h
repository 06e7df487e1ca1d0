#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "devtools/sampleserver/SampleServer.h"
#include "platform/core/Settings.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/IWebClient.h"
#include "tests/support/db/TempDirectory.h"

namespace VRDA::Tests::Support {

// The sample server in this process, on 127.0.0.1 at a free port, with its state in a folder of its
// own and the sample world the build makes; and the client pointed at it for the fixture's life:
// a settings override with the server's address, signing constant and web credentials, and the
// real curl web client trusting the server's certificate. Put it after whatever else installs
// settings or a web client, so that it wins.
class SampleServerFixture {
public:
    static constexpr const char* SigningSalt = "SampleServerSigningSalt012345678";
    static constexpr const char* WebUser = "sample-news";
    static constexpr const char* WebPassword = "sample-pa:ss";

    struct Setup {
        bool tutorialRead = false;
        // When set, every request of the client gives up after this long (in place of the client's
        // own minute), so a test of the time-out does not wait for it.
        std::optional<std::chrono::milliseconds> requestTimeout;
        // When set, the client signs with this constant while the server keeps its own.
        std::optional<std::string> clientSigningSalt;
        // Appended to the client's settings file as they stand (whole tables of TOML).
        std::string extraSettings = {};
        // How long the server keeps an idle connection (the server's own default when unset).
        std::optional<int> keepAliveSeconds = std::nullopt;
    };

    SampleServerFixture() : SampleServerFixture(Setup{}) {}
    // keptState: when set, the server keeps its players in that folder across fixtures and comes
    // back on the port of its first start there, since a client keeps the content address it met
    // first. This process holds that port from the first start on, beside the server and between
    // its starts, so that nothing else that binds (another test's server, any program's bind to
    // port 0, an outgoing connection) can take it in between.
    explicit SampleServerFixture(Setup setup, std::optional<std::filesystem::path> keptState = std::nullopt);
    ~SampleServerFixture();
    SampleServerFixture(const SampleServerFixture&) = delete;
    SampleServerFixture& operator=(const SampleServerFixture&) = delete;

    DevTools::SampleServer::SampleServer& Server() { return *m_server; }
    const std::filesystem::path& SettingsFile() const noexcept { return m_settingsFile; }
    // Ends the client's transfers now: a world calls it while its loop still runs, so what awaited a
    // reply ends there and not in a queue that nobody drains any more.
    void CloseClient();
    // The client's requests sent and not yet answered: a test's frame budget is for the client's own
    // work, and the time a loaded machine takes to answer is not.
    int RequestsInFlight() const;

private:
    TempDirectory m_directory;
    std::unique_ptr<DevTools::SampleServer::SampleServer> m_server;
    std::filesystem::path m_settingsFile;
    std::unique_ptr<Platform::Settings> m_settings;
    std::unique_ptr<Platform::ScopedSettingsOverride> m_settingsScope;
    std::shared_ptr<Platform::Net::CurlWebClient> m_curl;
    std::unique_ptr<Platform::Net::ScopedWebClientForTesting> m_webScope;
    std::shared_ptr<std::atomic<int>> m_inFlight = std::make_shared<std::atomic<int>>(0);
};

}  // namespace VRDA::Tests::Support
