/*
 * These tests send HTTPConnection requests through the real curl client to servers on the loopback
 * interface and check what the caller gets back. The fixture registers the server's routes, starts
 * it, writes its address into a settings file as the API base, and only then boots the headless
 * host. A request is a routine handed to the framework's main thread; it advances while the test
 * steps the host, and its callback adds one line of text to outcomes. Server handlers share two
 * atomic flags with the tests. The last test uses the static Kestro::Http_Get and checks the
 * status flags as well.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Connections/HTTP/HTTPConnection.h"
#include "framework/Kestro.h"
#include "platform/core/Settings.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/IWebClient.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/FakeShopService.h"
#include "tests/support/framework/KestroTestGuard.h"
#include "tests/support/net/LoopbackHttpServer.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"

namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace std::chrono_literals;
using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using KestroFramework::Connections::HTTP::HTTPConnection;
using Platform::Engine::HeadlessHost;
using VRDA::Infrastructure::SaveData::Data;
using VRDA::Tests::Support::FakeSaveDataConnection;
using VRDA::Tests::Support::FakeShopService;
using VRDA::Tests::Support::KestroTestGuard;
using VRDA::Tests::Support::LoopbackHttpServer;
using VRDA::Tests::Support::ScopedSaveDataConnection;
using VRDA::Tests::Support::TempDirectory;
using Dictionary = HTTPConnection::HeaderDictionary;

// The user hash is what the echo route returns for a signed request, as "user=user-hash"; an
// unsigned one gives a bare "user=".
Data Credentials() {
    Data data;
    data.UserHash = "user-hash";
    data.AuthKey = "auth-key";
    return data;
}

// The framework's connection over the real curl layer, against a loopback server that is also the
// configured game server (its "/api/" path is the API base).
class HTTPConnectionLoopbackTest : public ::testing::Test {
public:
    // The order matters: routes are in place before the server starts, its URL goes into the
    // settings file after that, and the host boots with the settings override already active.
    HTTPConnectionLoopbackTest() {
        auto& http = server.Server();
        // Sends back what arrived as method, body and user header, so one string shows all three.
        // A missing header reads as empty: an unsigned GET gives "GET||user=".
        auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(
                request.method + "|" + request.body + "|user=" + request.get_header_value("X-User-Id"),
                "text/plain");
        };
        http.Put("/api/echo", echo);
        http.Delete("/api/echo", echo);
        http.Get("/api/echo", echo);
        http.Get("/other/echo", echo);
        http.Get("/api/gzip", [](const httplib::Request&, httplib::Response& response) {
            // Compressed by the server itself, as the request accepts gzip.
            response.set_content(std::string(2000, 'g'), "text/plain");
        });
        // The digits in the path become the reply's status, so a request for /api/status/599 is
        // answered with 599.
        http.Get(R"(/api/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("status body", "text/plain");
        });
        // The provider is called again and again with the number of bytes sent so far. It writes
        // one byte per call after 20 ms, for offsets 0 to 200: 201 bytes, or about 4 seconds in
        // all.
        http.Get("/other/trickle", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain",
                                                  [this](size_t offset, httplib::DataSink& sink) {
                                                      if (offset > 200) {
                                                          trickled = true;
                                                          sink.done();
                                                          return true;
                                                      }
                                                      std::this_thread::sleep_for(20ms);
                                                      // The write fails once the client has closed the
                                                      // connection, which is how the server learns of an
                                                      // aborted transfer.
                                                      if (!sink.write("x", 1)) {
                                                          hungUp = true;
                                                          return false;
                                                      }
                                                      return true;
                                                  });
        });
        server.Start();
        // Same path as on the first server but another port, so only the origin tells the two URLs
        // apart.
        other.Server().Get("/api/echo", echo);
        other.Start();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before Settings is built from it.
        std::ofstream(directory / "settings.toml")
            << "[server]\napi_base_url = \"" << server.Url("/api/") << "\"\n";
        settings = std::make_unique<Platform::Settings>(
            Platform::Settings::Sources{directory / "settings.toml", directory / "none.toml"});
        settingsScope = std::make_unique<Platform::ScopedSettingsOverride>(*settings);
        host.BootEmptyScene();
    }

    HTTPConnection::TextSucceeded TextOk() {
        return [this](const std::string&, int code, const HTTPConnection::ResponseHeaders&,
                      const std::string& body) {
            outcomes.push_back("ok|" + std::to_string(code) + "|" + body);
        };
    }
    HTTPConnection::Failed Fail() {
        return [this](const std::string&, int code, const std::string& reason,
                      const HTTPConnection::ResponseHeaders&) {
            outcomes.push_back("fail|" + std::to_string(code) + "|" + reason);
        };
    }
    // Drives the host from the test thread, one step about every millisecond. The condition is
    // tested before the deadline and before any step, so one that already holds returns true
    // without advancing the host.
    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = HANG_GUARD) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            host.Step(1);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Clears earlier outcomes, hands the routine to the main thread and steps until the first
    // callback has reported. Only that first line is returned.
    std::string Run(Platform::Engine::Routine routine) {
        outcomes.clear();
        Kestro::Mainthread_Commit(std::move(routine));
        EXPECT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
        // The expectation above does not stop the function, so after a timeout the vector may be
        // empty, and front() on it would be undefined.
        return outcomes.empty() ? "" : outcomes.front();
    }

    LoopbackHttpServer server;
    LoopbackHttpServer other;
    // Atomic because the server's thread sets it while the test thread polls it; the same goes for
    // trickled.
    std::atomic<bool> hungUp{false};
    // The trickle sent its last byte: a reply some four seconds long at the least.
    std::atomic<bool> trickled{false};
    TempDirectory directory;
    // Declared before settingsScope, so that the override ends before the settings it points to
    // are destroyed.
    std::unique_ptr<Platform::Settings> settings;
    std::unique_ptr<Platform::ScopedSettingsOverride> settingsScope;
    Platform::Net::ScopedWebClientForTesting webScope{std::make_shared<Platform::Net::CurlWebClient>()};
    FakeSaveDataConnection save{Credentials()};
    ScopedSaveDataConnection saveScope{save};
    HeadlessHost host;
    KestroTestGuard guard;
    std::shared_ptr<FakeShopService> shop = FakeShopService::Install(true);
    HTTPConnection connection;
    std::vector<std::string> outcomes;
};

TEST_F(HTTPConnectionLoopbackTest, PutAndDeleteReachTheServer) {
    // The header dictionary is null, and the reply shows no user although the URL lies under the
    // API base.
    EXPECT_EQ(Run(connection.Put("c", nullptr, server.Url("/api/echo"), "{\"a\":1}", TextOk(), Fail())),
              "ok|200|PUT|{\"a\":1}|user=");
    EXPECT_EQ(Run(connection.Delete("c", nullptr, server.Url("/api/echo"), TextOk(), Fail())),
              "ok|200|DELETE||user=");
}

TEST_F(HTTPConnectionLoopbackTest, SignedHeadersOnlyUnderTheApiBase) {
    // With a dictionary given, the URL decides: under the API base the user header is added, while
    // another path on the same server, or the same path on another port, gets none.
    auto header = std::make_shared<Dictionary>();
    EXPECT_EQ(Run(connection.Get("c", header, server.Url("/api/echo"), TextOk(), Fail())),
              "ok|200|GET||user=user-hash");
    EXPECT_EQ(
        Run(connection.Get("c", std::make_shared<Dictionary>(), server.Url("/other/echo"), TextOk(), Fail())),
        "ok|200|GET||user=");
    EXPECT_EQ(
        Run(connection.Get("c", std::make_shared<Dictionary>(), other.Url("/api/echo"), TextOk(), Fail())),
        "ok|200|GET||user=")
        << "another port is another server";
}

TEST_F(HTTPConnectionLoopbackTest, GzipRepliesAreInflated) {
    EXPECT_EQ(
        Run(connection.Get("c", std::make_shared<Dictionary>(), server.Url("/api/gzip"), TextOk(), Fail())),
        "ok|200|" + std::string(2000, 'g'));
}

// At one byte per 20 ms, a deadline of 0.3 seconds passes after some 15 of the 201 bytes. The 408
// is made on the client side, as the route itself sends no such status.
TEST_F(HTTPConnectionLoopbackTest, ASlowReplyPastAShortDeadlineIsAbortedAndTheServerSeesIt) {
    EXPECT_EQ(Run(connection.Get("c", std::make_shared<Dictionary>(), server.Url("/other/trickle"), TextOk(),
                                 Fail(), 0.3)),
              "fail|408|timeout. sec:0.3");
    // Ended by its deadline while the reply still came, not by the reply's end: the wall time the
    // request took says little on a loaded machine, where it passed three seconds.
    EXPECT_FALSE(trickled.load());
    // The server notices the closed connection only at a later write, so the flag has to be waited
    // for.
    EXPECT_TRUE(StepUntil([&] { return hungUp.load(); })) << "the transfer was dropped";
}

TEST_F(HTTPConnectionLoopbackTest, MaintenanceAndAuthenticationFailuresReachTheCallerWithTheirFlags) {
    // Logon must be complete first, so that the flags seen below come from the two status
    // requests.
    ASSERT_TRUE(StepUntil([] { return Kestro::Auth_IsAuthenticated(); }));
    std::vector<std::string> failures;
    auto fail = [&](const std::string&, int code, const std::string& reason, KestroStatus status) {
        failures.push_back(std::to_string(code) + "|" + reason + "|" + status.ToString());
    };
    Kestro::Http_Get(server.Url("/api/status/599"), nullptr, fail);
    // Waiting for each failure before sending the next request fixes the order of the list
    // compared below.
    ASSERT_TRUE(StepUntil([&] { return failures.size() == 1; }));
    Kestro::Http_Get(server.Url("/api/status/400"), nullptr, fail);
    ASSERT_TRUE(StepUntil([&] { return failures.size() == 2; }));
    // Status 599 sets only the maintenance flag and 400 only the authentication flag; both pass
    // the server's body on in the reason.
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "599|httpResponseCodeError:status body|inMaintenance:True isAuthFailed:False",
                            "400|httpResponseCodeError:status body|inMaintenance:False isAuthFailed:True"}));
    EXPECT_TRUE(StepUntil([] { return Kestro::Auth_IsAuthenticated(); }))
        << "logged on again after the refresh";
}

}  // namespace
