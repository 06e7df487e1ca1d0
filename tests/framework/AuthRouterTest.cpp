#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/AuthRouter.h"
#include "framework/Kestro.h"
#include "platform/core/Log.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/net/IWebClient.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/KestroTestGuard.h"
#include "tests/support/net/FakeWebClient.h"

namespace {

namespace fs = std::filesystem;
using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using AuthState = Kestro::AuthRouter::AuthState;
using Platform::Engine::HeadlessHost;
using VRDA::Tests::Support::FakeWebClient;
using VRDA::Tests::Support::KestroTestGuard;
using VRDA::Tests::Support::TempDirectory;

// A framework booting over a folder the test prepares first, with the web layer replaced so that any
// request that did reach it would show.
class AuthRouterTest : public ::testing::Test {
public:
    AuthRouterTest() { host.BootEmptyScene(); }

    void Boot() {
        guard.emplace(base.Path());
        kestro = &guard->Framework();
        kestro->onAuthenticated = [this] { logons.push_back(Kestro::Auth_IsAuthenticated()); };
    }
    void WriteToken(const std::string& content) {
        fs::create_directories(base / "framework");
        std::ofstream(base / "framework" / "token.kestro") << content;
    }
    std::optional<std::string> Token() const {
        if (!fs::exists(base / "framework" / "token.kestro")) {
            return std::nullopt;
        }
        std::ifstream in(base / "framework" / "token.kestro");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    AuthState State() const { return kestro->_kestroAuthRouter->State(); }
    void Unauthorized() {
        kestro->HttpResponseHandling("shop", Platform::Net::HttpHeaders{}, 400, Kestro::HttpData(), "bad",
                                     nullptr, nullptr);
    }

    HeadlessHost host;
    std::shared_ptr<FakeWebClient> web = FakeWebClient::Create();
    Platform::Net::ScopedWebClientForTesting webScope{web};
    TempDirectory base;
    std::optional<KestroTestGuard> guard;
    Kestro* kestro = nullptr;
    // Auth_IsAuthenticated as seen from each logon's hook.
    std::vector<bool> logons;
};

TEST_F(AuthRouterTest, FirstStartSendsNothingToTheEmptyAddressAndLogsOnWithAnEmptyToken) {
    Platform::Log::ScopedCapture log;
    Boot();
    const auto constructionHeaders = kestro->RequestHeader;
    EXPECT_FALSE(Kestro::Auth_IsAuthenticated());
    host.Step(1);
    EXPECT_EQ(State(), AuthState::Booting);
    host.RunUntil([&] { return Kestro::Auth_IsAuthenticated(); }, 10);
    EXPECT_EQ(web->RequestCount(), 0u) << "the boot request fails on the empty address before the web layer";
    EXPECT_EQ(Token(), "");
    EXPECT_EQ(logons, (std::vector<bool>{true}));
    EXPECT_NE(kestro->RequestHeader, constructionHeaders) << "the boot request made its own header set";
    EXPECT_TRUE(kestro->RequestHeader->Empty());
    EXPECT_EQ(kestro->_kestroAuthRouter->BootRetryCount(), 0);
    EXPECT_TRUE(log.Contains("HTTP POST boot_")) << "the boot request is a POST of its own id";
}

TEST_F(AuthRouterTest, LaterStartLogsOnInsideTheConstructorWithoutARequest) {
    WriteToken("kept");
    Boot();
    host.Step(1);
    EXPECT_EQ(logons, (std::vector<bool>{false})) << "the router is held only after its constructor";
    EXPECT_TRUE(Kestro::Auth_IsAuthenticated());
    host.Step(5);
    EXPECT_EQ(Token(), "kept");
    EXPECT_EQ(logons.size(), 1u);
}

TEST_F(AuthRouterTest, AnUnauthorizedReplyWhileLoggedOnRefreshesOnce) {
    WriteToken("kept");
    Boot();
    host.Step(1);
    Platform::Log::ScopedCapture log;
    Unauthorized();
    EXPECT_EQ(State(), AuthState::Refreshing);
    Unauthorized();  // a second one while refreshing starts nothing more
    host.RunUntil([&] { return Kestro::Auth_IsAuthenticated(); }, 10);
    host.Step(5);
    EXPECT_EQ(State(), AuthState::Logon);
    EXPECT_EQ(logons, (std::vector<bool>{false, true}));
    EXPECT_EQ(Token(), "") << "the refresh answer (a failure here) is the new token";
    const auto entries = log.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const auto& entry) {
                                return entry.message.find("HTTP POST ref_token_") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(web->RequestCount(), 0u);
}

TEST_F(AuthRouterTest, LogoutDeletesTheTokenAndARetryBootsAgain) {
    WriteToken("kept");
    Boot();
    host.Step(1);
    std::vector<std::string> outcomes;
    auto ok = [&] { outcomes.push_back("out"); };
    auto fail = [&](const std::string& reason) { outcomes.push_back("fail:" + reason); };
    Kestro::Auth_Logout(ok, fail);
    EXPECT_EQ(State(), AuthState::Logon) << "the state follows the deletion";
    host.Step(2);
    EXPECT_EQ(State(), AuthState::Logout);
    EXPECT_FALSE(Kestro::Auth_IsAuthenticated());
    EXPECT_EQ(Token(), std::nullopt);
    Kestro::Auth_Logout(ok, fail);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"out", "fail:not logged in yet."}));

    EXPECT_TRUE(Kestro::Auth_AttemptAuthenticationIfNeed());
    EXPECT_EQ(State(), AuthState::Booting);
    EXPECT_FALSE(Kestro::Auth_AttemptAuthenticationIfNeed());
    host.RunUntil([&] { return Kestro::Auth_IsAuthenticated(); }, 10);
    EXPECT_EQ(Token(), "");
    EXPECT_EQ(logons.size(), 2u);
}

TEST_F(AuthRouterTest, ATokenThatCannotBeWrittenIsLoggedAndTheRouterStillLogsOn) {
    // A file where the token's folder should be: the folder cannot be made.
    std::ofstream(base / "framework") << "in the way";
    Platform::Log::ScopedCapture log;
    Boot();
    host.RunUntil([&] { return Kestro::Auth_IsAuthenticated(); }, 10);
    EXPECT_TRUE(log.Contains("the token file cannot be written"));
    EXPECT_EQ(logons.size(), 1u);
}

TEST_F(AuthRouterTest, HookSettersCallAtOnceWhenTheStateIsAlreadyThere) {
    Boot();
    int early = 0;
    Kestro::Auth_SetOnBootAuthFailed([&](int, const std::string&) { ++early; });
    host.RunUntil([&] { return Kestro::Auth_IsAuthenticated(); }, 10);
    kestro->onBootAuthFailed(1, "x");
    EXPECT_EQ(early, 0) << "set before the router existed: not stored";

    int called = 0;
    Kestro::Auth_SetOnAuthenticated([&] { ++called; });
    EXPECT_EQ(called, 1) << "already logged on: called at once";
    Unauthorized();
    host.RunUntil([&] { return Kestro::Auth_IsAuthenticated(); }, 10);
    EXPECT_EQ(called, 2) << "and on every later logon";
}

TEST_F(AuthRouterTest, ForcedFailuresStillLogOnAndRetryRoutinesWaitTheirTurn) {
    Boot();
    Kestro::forceFailFirstBoot = true;
    host.RunUntil([&] { return Kestro::Auth_IsAuthenticated(); }, 10);
    EXPECT_EQ(Token(), "") << "code 499 fails the boot answer, which still logs on";
    Kestro::forceFailTokenRefresh = true;
    Unauthorized();
    host.RunUntil([&] { return Kestro::Auth_IsAuthenticated(); }, 10);
    EXPECT_EQ(logons.size(), 2u);
    // The retry waits nothing under its switch.
    auto retry = kestro->_kestroAuthRouter->BootRetryCoroutine();
    while (retry.MoveNext()) {
        host.Step(1);
    }
    host.Step(3);  // the completion is committed to the dispatcher
    EXPECT_EQ(logons.size(), 3u);
}

}  // namespace
