#include "tests/support/sampleserver/SampleServerFixture.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/net/CurlWebClient.h"
#include "tests/support/TestFolders.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/net/HeldPort.h"

namespace VRDA::Tests::Support {
namespace {

// The real client with every request's time-out shortened.
class ShortTimeoutWebClient final : public Platform::Net::IWebClient {
public:
    ShortTimeoutWebClient(std::shared_ptr<Platform::Net::IWebClient> inner, std::chrono::milliseconds timeout)
        : m_inner(std::move(inner)), m_timeout(timeout) {}

    Platform::Task<Platform::Net::WebResponse> Send(Platform::Net::WebRequest request) override {
        request.timeout = m_timeout;
        return m_inner->Send(std::move(request));
    }

private:
    std::shared_ptr<Platform::Net::IWebClient> m_inner;
    std::chrono::milliseconds m_timeout;
};

// Counts the client's requests from their sending until their reply has been handed on.
class CountingWebClient final : public Platform::Net::IWebClient {
public:
    CountingWebClient(std::shared_ptr<Platform::Net::IWebClient> inner,
                      std::shared_ptr<std::atomic<int>> inFlight)
        : m_inner(std::move(inner)), m_inFlight(std::move(inFlight)) {}

    Platform::Task<Platform::Net::WebResponse> Send(Platform::Net::WebRequest request) override {
        struct Landed {
            std::shared_ptr<std::atomic<int>> count;
            ~Landed() { --*count; }
        };
        ++*m_inFlight;
        const Landed landed{m_inFlight};
        Platform::Task<Platform::Net::WebResponse> reply = m_inner->Send(std::move(request));
        co_return co_await reply;
    }

private:
    std::shared_ptr<Platform::Net::IWebClient> m_inner;
    std::shared_ptr<std::atomic<int>> m_inFlight;
};

// The port each kept state folder's server was first started on, held for the rest of the process
// (or until the folder has gone: a test removes its folders when it ends).
int KeptPortOf(const std::filesystem::path& folder) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::unique_ptr<HeldPort>> held;
    const std::filesystem::path key = std::filesystem::absolute(folder).lexically_normal();
    const std::lock_guard lock(mutex);
    std::erase_if(held, [&key](const auto& entry) {
        std::error_code error;
        return entry.first != key && !std::filesystem::exists(entry.first, error);
    });
    std::unique_ptr<HeldPort>& port = held[key];
    if (!port)
        port = std::make_unique<HeldPort>();
    return port->Port();
}

}  // namespace

SampleServerFixture::SampleServerFixture(Setup setup, std::optional<std::filesystem::path> keptState) {
    DevTools::SampleServer::SampleServerOptions options;
    options.stateFolder = keptState.value_or(m_directory / "server");
    if (keptState)
        options.port = KeptPortOf(*keptState);
    options.worldFolder = SampleDatabasePath("master").parent_path();
    options.contentFolder = PlatformTests::TestFolders::SampleContent();
    options.signingSalt = SigningSalt;
    options.webUser = WebUser;
    options.webPassword = WebPassword;
    options.tutorialRead = setup.tutorialRead;
    if (setup.keepAliveSeconds)
        options.keepAliveSeconds = *setup.keepAliveSeconds;
    m_server = std::make_unique<DevTools::SampleServer::SampleServer>(std::move(options));
    m_server->Start();

    const std::string host = "127.0.0.1:" + std::to_string(m_server->Port());
    m_settingsFile = m_directory / "settings.toml";
    std::ofstream(m_settingsFile) << "[server]\napi_base_url = \"" << m_server->BaseUrl() << "\"\n"
                                  << "asset_host = \"" << host << "\"\n"
                                  << "[framework]\ncontent_base_url = \"https://" << host << "\"\n"
                                  << "[web]\nbase_url = \"https://" << host << "\"\n"
                                  << "basic_user = \"" << WebUser << "\"\nbasic_password = \"" << WebPassword
                                  << "\"\n"
                                  << "[security]\nsigning_salt = \""
                                  << setup.clientSigningSalt.value_or(SigningSalt) << "\"\n"
                                  << setup.extraSettings;
    m_settings = std::make_unique<Platform::Settings>(
        Platform::Settings::Sources{m_settingsFile, m_directory / "no-user-settings.toml"});
    m_settingsScope = std::make_unique<Platform::ScopedSettingsOverride>(*m_settings);

    Platform::Net::CurlWebClient::Options curl;
    curl.caFile = m_server->CertificateFile().string();
    m_curl = std::make_shared<Platform::Net::CurlWebClient>(curl);
    std::shared_ptr<Platform::Net::IWebClient> web = m_curl;
    if (setup.requestTimeout) {
        web = std::make_shared<ShortTimeoutWebClient>(std::move(web), *setup.requestTimeout);
    }
    web = std::make_shared<CountingWebClient>(std::move(web), m_inFlight);
    m_webScope = std::make_unique<Platform::Net::ScopedWebClientForTesting>(std::move(web));
}

int SampleServerFixture::RequestsInFlight() const {
    return m_inFlight->load();
}

void SampleServerFixture::CloseClient() {
    m_curl->Close();
}

SampleServerFixture::~SampleServerFixture() {
    // The client goes first, so no request of it is in flight when the server stops.
    m_webScope.reset();
    m_settingsScope.reset();
    m_server->Stop();
}

}  // namespace VRDA::Tests::Support
