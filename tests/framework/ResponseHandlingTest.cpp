#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/EditorUpdator.h"
#include "framework/Kestro.h"
#include "platform/core/Log.h"
#include "tests/support/framework/KestroTestGuard.h"

namespace {

using KestroFramework::EditorUpdator;
using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using Platform::Engine::Routine;
using Platform::Net::HttpHeaders;
using VRDA::Tests::Support::KestroTestGuard;

// Without a frame loop the framework runs on an EditorUpdator, which this test pumps by hand: the
// handling itself needs no frames.
class ResponseHandlingTest : public ::testing::Test {
public:
    ResponseHandlingTest() {
        Kestro::Maintenance_SetOnMaintenance(
            [this]() -> Routine { return CountMaintenance(&maintenanceRuns); });
        kestro.OnNewAppRequested = [this](const std::string& version) { calls.push_back("app:" + version); };
        kestro.OnRequestNewAssetBundleList = [this](const std::string& identity, const std::string& version) {
            calls.push_back("list:" + identity + "=" + version);
            return Kestro::ShouldRequestOrNot::Yes("https://content.game.invalid/" + identity);
        };
    }

    static Routine CountMaintenance(int* runs) {
        ++*runs;
        co_return;
    }

    std::string Handle(int code, Kestro::ResponseHeaders headers = HttpHeaders{}) {
        std::string outcome;
        kestro.HttpResponseHandling(
            "c1", headers, code, Kestro::HttpData(std::string("body")), "reason",
            [&](const std::string& id, const Kestro::HttpData& data) {
                calls.push_back("succeeded");
                outcome = id + "|ok|" + std::get<std::string>(data);
            },
            [&](const std::string& id, int failedCode, const std::string& reason, KestroStatus status) {
                outcome = id + "|fail|" + std::to_string(failedCode) + "|" + reason + "|" + status.ToString();
            });
        dynamic_cast<EditorUpdator*>(kestro.MainthreadDispatcher())->Update();
        return outcome;
    }

    KestroTestGuard guard;
    Kestro& kestro = guard.Framework();
    int maintenanceRuns = 0;
    std::vector<std::string> calls;
};

TEST_F(ResponseHandlingTest, StatusAndTestSwitchesDecideTheOutcome) {
    struct Case {
        int code;
        bool* switchOn;
        std::string expected;
        int maintenance;
    };
    const std::string none = "inMaintenance:False isAuthFailed:False";
    const std::string good = "good status code but under maintenance or failed to auth or both.";
    const std::vector<Case> cases = {
        {0, nullptr, "c1|fail|0|reason|" + none, 0},
        {-1, nullptr, "c1|fail|-1|reason|" + none, 0},
        {199, nullptr, "c1|fail|199|reason|" + none, 0},
        {200, nullptr, "c1|ok|body", 0},
        {299, nullptr, "c1|ok|body", 0},
        {300, nullptr, "c1|fail|300|reason|" + none, 0},
        {400, nullptr, "c1|fail|400|reason|inMaintenance:False isAuthFailed:True", 0},
        {599, nullptr, "c1|fail|599|reason|inMaintenance:True isAuthFailed:False", 1},
        {200, &Kestro::forceFailHttp, "c1|fail|200|intentional http failure.|" + none, 0},
        {200, &Kestro::forceSetHttpCodeAsUnauthorized,
         "c1|fail|400|reason|inMaintenance:False isAuthFailed:True", 0},
        {200, &Kestro::forceMaintenance, "c1|fail|200|" + good + "|inMaintenance:True isAuthFailed:False", 1},
        {200, &Kestro::forceFailAuthentication,
         "c1|fail|200|" + good + "|inMaintenance:False isAuthFailed:True", 0},
        {0, &Kestro::forceMaintenance, "c1|fail|0|reason|" + none, 0},
        {404, &Kestro::forceMaintenance, "c1|fail|404|reason|inMaintenance:True isAuthFailed:False", 1},
    };
    for (const auto& c : cases) {
        Kestro::ResetAllForceSetting();
        if (c.switchOn) {
            *c.switchOn = true;
        }
        maintenanceRuns = 0;
        EXPECT_EQ(Handle(c.code), c.expected) << c.code;
        EXPECT_EQ(maintenanceRuns, c.maintenance) << c.code;
    }
}

TEST_F(ResponseHandlingTest, AfterTheSuccessListVersionsAndTheAppVersionAreRead) {
    const HttpHeaders headers{
        {"ResVersion", "main_assets:2.0.0,other:1,bad item,../x:1,music_assets:1.1:extra"},
        {"APPVERSION", "2.0.0"}};
    // Not serving: no list update, the app version still.
    EXPECT_EQ(Handle(200, headers), "c1|ok|body");
    EXPECT_EQ(calls, (std::vector<std::string>{"succeeded", "app:2.0.0"}));

    calls.clear();
    kestro.assetBundleFeatState = Kestro::AssetBundlesFeatureState::Ready;
    Platform::Log::ScopedCapture log;
    EXPECT_EQ(Handle(200, headers), "c1|ok|body");
    EXPECT_EQ(calls, (std::vector<std::string>{"succeeded", "list:main_assets=2.0.0", "list:music_assets=1.1",
                                               "app:2.0.0"}));
    EXPECT_TRUE(log.Contains("resversion item skipped")) << "items without a version or with unsafe names";

    calls.clear();
    EXPECT_EQ(Handle(200, HttpHeaders{}), "c1|ok|body");
    EXPECT_EQ(calls, (std::vector<std::string>{"succeeded"})) << "no appversion: no announcement";
    calls.clear();
    Kestro::forceAppUpdated = true;
    Handle(200, std::nullopt);
    EXPECT_EQ(calls, (std::vector<std::string>{"succeeded", "app:1" + kestro.OnAppVersionRequired()}));
    calls.clear();
    Handle(500, HttpHeaders{{"appversion", "9"}});
    EXPECT_TRUE(calls.empty()) << "a failure reads no header";
}

TEST(ResponseVersionsTest, ResversionSplitsAtCommasAndColons) {
    using Pairs = std::vector<std::pair<std::string, std::optional<std::string>>>;
    EXPECT_EQ(Kestro::GetListIdentityAndNewVersionDescriptions("a:1,b:2"), (Pairs{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(Kestro::GetListIdentityAndNewVersionDescriptions("a:1:x, b:2"),
              (Pairs{{"a", "1"}, {" b", "2"}}));
    EXPECT_EQ(Kestro::GetListIdentityAndNewVersionDescriptions("a,,b:"),
              (Pairs{{"a", std::nullopt}, {"", std::nullopt}, {"b", ""}}));
    EXPECT_EQ(Kestro::GetListIdentityAndNewVersionDescriptions(""), (Pairs{{"", std::nullopt}}));
}

}  // namespace
