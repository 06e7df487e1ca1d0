/*
 * Sends HTTP requests through Kestro's static calls over a fake web client and checks what leaves
 * and what comes back. The fixture brings a headless game to a logged-on state in its constructor;
 * a test then scripts a reply for a URL, sends, steps frames until the expected number of outcomes
 * has arrived, and compares the recorded strings or the last request. The two refusal tests do
 * without the fixture, since they need a framework that is not logged on, or no framework at all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Kestro.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/net/IWebClient.h"
#include "tests/support/HangGuard.h"
#include "tests/support/framework/FakeShopService.h"
#include "tests/support/framework/KestroTestGuard.h"
#include "tests/support/net/FakeWebClient.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"

namespace {

using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using Platform::Engine::HeadlessHost;
using Platform::Net::HttpHeaders;
using VRDA::Infrastructure::SaveData::Data;
using VRDA::Tests::Support::FakeReply;
using VRDA::Tests::Support::FakeSaveDataConnection;
using VRDA::Tests::Support::FakeShopService;
using VRDA::Tests::Support::FakeWebClient;
using VRDA::Tests::Support::HANG_GUARD;
using VRDA::Tests::Support::KestroTestGuard;
using VRDA::Tests::Support::ScopedSaveDataConnection;
using Dictionary = Kestro::HeaderDictionary;

const std::string API = "https://api.game.invalid/shop/product/items";
const std::string CONTENT = "https://content.game.invalid/info";

Data Credentials() {
    Data data;
    data.UserHash = "user-hash";
    data.AuthKey = "auth-key";
    return data;
}

// Names alone, in the order sent, so that the signed headers can be checked without fixing their
// values.
std::vector<std::string> NamesOf(const HttpHeaders& headers) {
    std::vector<std::string> names;
    for (const auto& [name, value] : headers) {
        names.push_back(name);
    }
    return names;
}

// A logged-on framework in a headless game, over the fake web layer.
class KestroRequestsTest : public ::testing::Test {
public:
    KestroRequestsTest() {
        host.BootEmptyScene();
        // The logon readies the purchase feature, whose product list goes out first; the desktop store
        // then fails it. The tests look at what they send after that.
        web->Script(API, FakeReply::Ok("{}"));
        host.RunUntil([] { return Kestro::Auth_IsAuthenticated(); }, 20);
        // Waiting for this flag lets the purchase set-up run its course, so that its requests fall
        // before the count taken next.
        EXPECT_TRUE(StepUntil([] { return Kestro::Purchase_NeedAttemptReadyPurchase(); }));
        sentAtSetUp = web->RequestCount();
    }

    // Outcomes read id|ok|body or id|fail|code|reason|status, in order of arrival, so one vector
    // shows both the result and a callback that fires too often.
    Kestro::TextSucceededAction TextOk() {
        return [this](const std::string& id, const std::string& body) {
            outcomes.push_back(id + "|ok|" + body);
        };
    }
    Kestro::BytesSucceededAction BytesOk() {
        return [this](const std::string& id, const Kestro::Bytes& body) {
            outcomes.push_back(id + "|ok|" + std::string(body.begin(), body.end()));
        };
    }
    Kestro::FailedAction Fail() {
        return [this](const std::string& id, int code, const std::string& reason, KestroStatus status) {
            outcomes.push_back(id + "|fail|" + std::to_string(code) + "|" + reason + "|" + status.ToString());
        };
    }
    // Steps the host frame by frame until done holds. The deadline is real time, so a reply that
    // never comes ends as false rather than as a hang, and the condition is tested before the
    // deadline. The short sleep gives other threads time to work between frames.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            host.Step(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Waits for a running total, not for new outcomes: after a first outcome, the wait for a
    // second request passes 2.
    bool StepUntilOutcome(std::size_t count = 1) {
        return StepUntil([&] { return outcomes.size() >= count; });
    }

    // Order matters here: the scopes refer to web and save, so these come before them, and members
    // are destroyed in reverse. The constructor body boots the host only after the fakes are in
    // place.
    HeadlessHost host;
    std::shared_ptr<FakeWebClient> web = FakeWebClient::Create();
    Platform::Net::ScopedWebClientForTesting webScope{web};
    FakeSaveDataConnection save{Credentials()};
    ScopedSaveDataConnection saveScope{save};
    KestroTestGuard guard;
    std::shared_ptr<FakeShopService> shop = FakeShopService::Install(true);
    std::vector<std::string> outcomes;
    // Requests sent before the test body starts; subtract it from RequestCount() to get the test's
    // own.
    std::size_t sentAtSetUp = 0;
};

TEST_F(KestroRequestsTest, ConnectionIdIsTheCallersOrAFreshGuid) {
    web->Script(CONTENT, FakeReply::Ok("x"));
    const std::string fresh = Kestro::Http_Put(CONTENT, "{}", TextOk(), Fail());
    // An empty id counts as none given, so this call gets a generated one too.
    const std::string alsoFresh = Kestro::Http_Put(CONTENT, "{}", TextOk(), Fail(), nullptr, 5.0, "");
    const std::string mine = Kestro::Http_Put(CONTENT, "{}", TextOk(), Fail(), nullptr, 5.0, "mine");
    // A GUID in text form has 32 hex digits and 4 hyphens, 36 characters.
    EXPECT_EQ(fresh.size(), 36u);
    EXPECT_EQ(alsoFresh.size(), 36u);
    EXPECT_NE(fresh, alsoFresh);
    EXPECT_EQ(mine, "mine");
    ASSERT_TRUE(StepUntilOutcome(3));
    EXPECT_EQ(outcomes, (std::vector<std::string>{fresh + "|ok|x", alsoFresh + "|ok|x", "mine|ok|x"}));
}

TEST_F(KestroRequestsTest, FrameworkHeadersJoinTheCallersDictionaryInPlace) {
    web->Script(CONTENT, FakeReply::Ok("x"));
    // The caller's appversion is there to be overwritten: its value changes while its place and
    // X-A stay as they were.
    auto header = std::make_shared<Dictionary>(Dictionary{{"appversion", "mine"}, {"X-A", "1"}});
    Kestro::Http_Put(CONTENT, "{}", TextOk(), Fail(), header);
    ASSERT_TRUE(StepUntilOutcome());
    const auto appVersion = guard.Framework().OnAppVersionRequired();
    EXPECT_EQ(web->LastRequest().headers, (HttpHeaders{{"appversion", appVersion}, {"X-A", "1"}}))
        << "no resversion while the package feature does not serve";
    // The change is made in the caller's shared dictionary itself, not in a copy.
    EXPECT_EQ(*header, (Dictionary{{"appversion", appVersion}, {"X-A", "1"}}));

    // Setting the state by hand is enough for resversion to appear, as name:version pairs joined
    // by commas.
    guard.Framework().assetBundleFeatState = Kestro::AssetBundlesFeatureState::Ready;
    Kestro::Http_Put(CONTENT, "{}", TextOk(), Fail());
    ASSERT_TRUE(StepUntilOutcome(2));
    EXPECT_EQ(web->LastRequest().headers,
              (HttpHeaders{{"appversion", appVersion},
                           {"resversion", "main_assets:1.0.0,music_assets:1.0.0,voice_assets:1.0.0"}}));

    // A GET to the game server also carries the signed headers.
    web->Script(API, FakeReply::Ok("y"));
    Kestro::Http_Get(API, TextOk(), Fail());
    ASSERT_TRUE(StepUntilOutcome(3));
    EXPECT_EQ(NamesOf(web->LastRequest().headers),
              (std::vector<std::string>{"appversion", "resversion", "X-Client-App-Version",
                                        "X-Client-Asset-Version", "Accept-Encoding", "X-User-Id",
                                        "X-Auth-Key", "X-Request-Signature"}));
}

TEST_F(KestroRequestsTest, BodiesAndRepliesFollowTheForm) {
    std::vector<std::string> hookData;
    // The body reaches the hook as text or as bytes; text is tried first, and otherwise the bytes
    // are read. Returning header hands the request's headers back unchanged.
    guard.Framework().httpRequestHeaderDelegate = [&](const std::string& method, const std::string&,
                                                      Kestro::SharedHeaders header,
                                                      const Kestro::HttpData& data) {
        const auto* text = std::get_if<std::string>(&data);
        const auto* bytes = std::get_if<Kestro::Bytes>(&data);
        hookData.push_back(method + ":" + (text ? *text : std::string(bytes->begin(), bytes->end())));
        return header;
    };
    web->Script(CONTENT, FakeReply::Ok("reply"));
    // A DELETE's body goes to the hook but not into the request, hence the empty body expected
    // below.
    Kestro::Http_DeleteByBytes(CONTENT, "only for the hook", BytesOk(), Fail());
    ASSERT_TRUE(StepUntilOutcome(1));
    EXPECT_EQ(web->LastRequest().method, Platform::Net::HttpMethod::Delete);
    EXPECT_EQ(web->LastRequest().body, "");
    Kestro::Http_Put(CONTENT, Kestro::Bytes{'b', 0, 'y'}, BytesOk(), Fail());
    ASSERT_TRUE(StepUntilOutcome(2));
    // The zero byte in the middle must survive, so lengths are given: 3 for the body, 7 for the
    // hook line with PUT: in front.
    EXPECT_EQ(web->LastRequest().body, std::string("b\0y", 3));
    EXPECT_EQ(hookData, (std::vector<std::string>{"DELETE:only for the hook", std::string("PUT:b\0y", 7)}));
    EXPECT_TRUE(outcomes[0].ends_with("|ok|reply"));
    EXPECT_TRUE(outcomes[1].ends_with("|ok|reply"));
}

TEST_F(KestroRequestsTest, FailuresPassThroughTheResponseHandling) {
    web->Script(CONTENT, FakeReply::Ok("fine"));
    // Forced maintenance turns a good reply into a failure that keeps its code, 200. Clearing the
    // flag before the second request leaves only the 400 to explain that failure.
    Kestro::forceMaintenance = true;
    Kestro::Http_Put(CONTENT, "{}", TextOk(), Fail(), nullptr, 5.0, "a");
    ASSERT_TRUE(StepUntilOutcome(1));
    Kestro::forceMaintenance = false;
    web->Script(CONTENT, FakeReply::Status(400, "denied"));
    Kestro::Http_Put(CONTENT, "{}", TextOk(), Fail(), nullptr, 5.0, "b");
    ASSERT_TRUE(StepUntilOutcome(2));
    EXPECT_EQ(
        outcomes,
        (std::vector<std::string>{
            "a|fail|200|good status code but under maintenance or failed to auth or both.|inMaintenance:True "
            "isAuthFailed:False",
            "b|fail|400|httpResponseCodeError:denied|inMaintenance:False isAuthFailed:True"}));
    EXPECT_FALSE(Kestro::Auth_IsAuthenticated()) << "the 400 started a token refresh";
    host.RunUntil([] { return Kestro::Auth_IsAuthenticated(); }, 20);
}

TEST_F(KestroRequestsTest, BytePostResolvesItsHostFirst) {
    web->Script("http://localhost:1/x", FakeReply::Ok("r"));
    Platform::Log::ScopedCapture log;
    Kestro::Http_Post("http://localhost:1/x", Kestro::Bytes{'1'}, BytesOk(), Fail());
    // Checked before a frame is stepped: the host is resolved within the call.
    EXPECT_TRUE(log.Contains("ip:"));
    ASSERT_TRUE(StepUntilOutcome(1));
    EXPECT_THROW(Kestro::Http_Post("not a url", Kestro::Bytes{'1'}, BytesOk(), Fail()),
                 Platform::ArgumentException);
    // Frames are run to let a stray request from the throwing call show up; only the first post
    // may count.
    host.Step(3);
    EXPECT_EQ(web->RequestCount() - sentAtSetUp, 1u);
}

TEST(KestroRefusalTest, BeforeLogonTheRefusalArrivesOnALaterFrame) {
    HeadlessHost host;
    host.BootEmptyScene();
    auto web = FakeWebClient::Create();
    Platform::Net::ScopedWebClientForTesting webScope{web};
    KestroTestGuard guard;
    std::vector<std::string> outcomes;
    auto fail = [&](const std::string& id, int code, const std::string& reason, KestroStatus status) {
        outcomes.push_back(id + "|" + std::to_string(code) + "|" + reason + "|" + status.ToString());
    };
    const std::string id = Kestro::Http_Get(API, nullptr, fail);
    host.Step(1);
    EXPECT_TRUE(outcomes.empty()) << "never in the frame the refusal starts";
    host.Step(2);
    EXPECT_EQ(
        outcomes,
        (std::vector<std::string>{id + "|10401|not authenticated.|inMaintenance:False isAuthFailed:True"}));
    EXPECT_EQ(web->RequestCount(), 0u);
}

TEST(KestroRefusalTest, WithoutAFrameworkTheRefusalComesThroughTheFrameLoopOrAtOnce) {
    // A framework left behind by another test would change the path taken, so its absence is
    // checked first.
    ASSERT_EQ(Kestro::kestro, nullptr);
    std::vector<std::string> outcomes;
    auto fail = [&](const std::string& id, int code, const std::string& reason, KestroStatus status) {
        outcomes.push_back(id + "|" + std::to_string(code) + "|" + reason + "|" + status.ToString());
    };
    // Unlike the refusal before logon, this one does not set isAuthFailed.
    const std::string none = "inMaintenance:False isAuthFailed:False";
    Kestro::Http_Get(API, nullptr, fail, nullptr, 5.0, "a");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"a|10401|Kestro is null.|" + none}))
        << "no frame loop: at once";
    {
        // With a host present the same refusal waits for the frame loop: outcomes is empty right
        // after the call and filled within 2 steps.
        HeadlessHost host;
        host.BootEmptyScene();
        outcomes.clear();
        Kestro::Http_Put(API, "{}", nullptr, fail, nullptr, 5.0, "b");
        EXPECT_TRUE(outcomes.empty());
        host.Step(2);
        EXPECT_EQ(outcomes, (std::vector<std::string>{"b|10401|Kestro is null.|" + none}));
    }
}

}  // namespace
