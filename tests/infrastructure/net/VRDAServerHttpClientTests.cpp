#include "infrastructure/net/VRDAServerHttpClient.h"

#include <gtest/gtest.h>

#include <thread>

#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/protocol/Error/ErrorFormatters.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/net/ClientTestSupport.h"
#include "tests/support/HangGuard.h"
#include "tests/support/TestEnvironment.h"

namespace VRDA::Infrastructure::Networking {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Net::HttpHeaders;
using Platform::Net::HttpMethod;
using Tests::Support::FakeReply;
using VRDA::Tests::Support::HANG_GUARD;
using Entries = std::vector<HttpHeaders::Entry>;

// A client whose custom headers are scripted, and which records the bodies it was asked to make them for.
class ScriptedClient final : public VRDAServerHttpClient {
public:
    HttpHeaders custom;
    bool onThreadPool = false;
    std::vector<std::string> bodies;

protected:
    Platform::Task<HttpHeaders> CreateCustomHeaders(std::string body) override {
        bodies.push_back(body);
        if (onThreadPool) {
            return Platform::Tasks::Run([headers = custom] { return headers; });
        }
        return Platform::Tasks::FromResult(custom);
    }
};

class VRDAServerHttpClientTest : public Testing::ClientTest {
protected:
    ScriptedClient client;
};

TEST_F(VRDAServerHttpClientTest, GetSendsTheDefaultHeadersThenTheCustomOnesToTheResolvedUrl) {
    client.custom = HttpHeaders{{"X-User-Id", "u1"}, {"Accept-Encoding", "identity"}};
    client.onThreadPool = true;
    web->Script("https://api.example.test/event/outbreakBattle/12", FakeReply::Ok("{}"));

    const auto response = Await(client.Get("event/outbreakBattle/12"));
    EXPECT_EQ(response.statusCode, 200);
    const auto sent = web->LastRequest();
    EXPECT_EQ(sent.method, HttpMethod::Get);
    EXPECT_EQ(sent.body, "");
    EXPECT_EQ(sent.headers.Entries(), (Entries{{"X-Client-App-Version", "2019.10.31.00"},
                                               {"X-Client-Asset-Version", Asset::Version::Instance().Value()},
                                               {"Accept-Encoding", "identity"},
                                               {"X-User-Id", "u1"}}));
    EXPECT_EQ(client.bodies, std::vector<std::string>{""});
}

TEST_F(VRDAServerHttpClientTest, PathsWithAndWithoutALeadingSlashLandAtTheRoot) {
    EXPECT_EQ(VRDAServerHttpClient::BuildUrl("/battle/start"), "https://api.example.test/battle/start");
    EXPECT_EQ(VRDAServerHttpClient::BuildUrl("event/outbreakBattle/12"),
              VRDAServerHttpClient::BuildUrl("/event/outbreakBattle/12"));
    EXPECT_EQ(VRDAServerHttpClient::BuildUrl("event/5/ranking?user_id=abc"),
              "https://api.example.test/event/5/ranking?user_id=abc");
}

TEST_F(VRDAServerHttpClientTest, PostSendsAndSignsTheBodyAndAnEmptyOneAsBraces) {
    web->Script("https://api.example.test/loginBonus", FakeReply::Ok("{}"));
    web->Script("https://api.example.test/user/playerName", FakeReply::Ok("{}"));
    Await(client.Post("/loginBonus", ""));
    EXPECT_EQ(web->LastRequest().body, "{}");
    Await(client.Post("/user/playerName", R"({"player_name":"名前"})"));
    EXPECT_EQ(web->LastRequest().method, HttpMethod::Post);
    EXPECT_EQ(web->LastRequest().body, R"({"player_name":"名前"})");
    EXPECT_EQ(client.bodies, (std::vector<std::string>{"{}", R"({"player_name":"名前"})"}));
}

TEST_F(VRDAServerHttpClientTest, GetHttpHeadersMakesTheCustomHeadersForTheBodyAsGivenAndSendsNothing) {
    client.custom = HttpHeaders{{"X-Client-App-Version", "custom"}, {"X-Request-Signature", "s"}};
    const HttpHeaders headers = Await(client.GetHttpHeaders(""));
    EXPECT_EQ(headers.Entries(), (Entries{{"X-Client-App-Version", "custom"},
                                          {"X-Client-Asset-Version", Asset::Version::Instance().Value()},
                                          {"Accept-Encoding", "gzip"},
                                          {"X-Request-Signature", "s"}}));
    EXPECT_EQ(client.bodies, std::vector<std::string>{""});
    EXPECT_EQ(web->RequestCount(), 0u);
}

TEST_F(VRDAServerHttpClientTest, EveryReplyWithADateRebasesTheGameClock) {
    const DateTime serverTime(2019, 11, 5, 8, 30, 0, DateTimeKind::Utc);
    for (int status : {200, 401, 426, 503, 404, 500}) {
        Domain::System::Datetime::ResetForTesting();
        const std::string url = "https://api.example.test/s" + std::to_string(status);
        web->Script(url,
                    FakeReply::Status(status, "{}", HttpHeaders{{"date", "Tue, 05 Nov 2019 08:30:00 GMT"}}));
        Await(client.Get(url));
        EXPECT_EQ(Domain::System::Datetime::Now(), serverTime.ToLocalTime()) << status;
    }
    // The clock counts on from there with the monotonic time.
    clock.AdvanceMonotonic(Platform::TimeSpan::FromSeconds(90));
    EXPECT_EQ(Domain::System::Datetime::Now(), serverTime.ToLocalTime().AddSeconds(90));
}

TEST_F(VRDAServerHttpClientTest, TheGameClockReadsTheServersTokyoWallTimeOnADeviceInAnyZone) {
    // The server writes its dates without a zone in Tokyo's time: an intruder ending at 18:30 there must
    // lie an hour ahead of the game clock wherever the device is.
    const DateTime tokyoWallTime(2019, 11, 5, 17, 30, 0);
    for (const char* zone : {"Asia/Tokyo", "UTC", "America/New_York", "Europe/Berlin"}) {
        PlatformTests::TimeZoneGuard device(zone);
        Domain::System::Datetime::ResetForTesting();
        web->Script("https://api.example.test/zone",
                    FakeReply::Ok("{}", HttpHeaders{{"Date", "Tue, 05 Nov 2019 08:30:00 GMT"}}));
        Await(client.Get("https://api.example.test/zone"));
        EXPECT_EQ(Domain::System::Datetime::Now(), tokyoWallTime) << zone;
        EXPECT_EQ(DateTime(2019, 11, 5, 18, 30, 0) - Domain::System::Datetime::Now(),
                  Platform::TimeSpan::FromHours(1))
            << zone;
    }
}

TEST_F(VRDAServerHttpClientTest, NoDateOrNoReplyLeavesTheClockAndABadDateFailsTheRequest) {
    web->Script("https://api.example.test/dated",
                FakeReply::Ok("{}", HttpHeaders{{"Date", "Tue, 05 Nov 2019 08:30:00 GMT"}}));
    web->Script("https://api.example.test/undated", FakeReply::Ok("{}"));
    web->Script("https://api.example.test/down", FakeReply::NetworkError());
    web->Script("https://api.example.test/bad", FakeReply::Ok("{}", HttpHeaders{{"Date", "yesterday"}}));
    Await(client.Get("/dated"));
    const DateTime based = Domain::System::Datetime::Now();

    Await(client.Get("/undated"));
    EXPECT_EQ(Domain::System::Datetime::Now(), based);
    EXPECT_TRUE(Await(client.Get("/down")).isNetworkError);
    EXPECT_EQ(Domain::System::Datetime::Now(), based);

    const auto bad = client.Get("/bad");
    context->RunUntil([&] { return bad.IsCompleted(); }, HANG_GUARD);
    EXPECT_TRUE(bad.IsFaulted());
    EXPECT_EQ(Domain::System::Datetime::Now(), based);
}

TEST_F(VRDAServerHttpClientTest, AnAssetVersionFromA426GoesOutWithTheNextRequest) {
    web->Script("https://api.example.test/myPage",
                FakeReply::Status(426, R"({"target":"asset","require":"2020.01.02.03"})"));
    const auto refused = Await(client.Get("/myPage"));
    const auto result = WebRequestExt::DeserializeBody<API::Protocol::Error::ErrorResponse>(
        refused, [](const API::Protocol::Error::ErrorResponse& message) { return message.Code; });
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode().Value(), 11000007);

    Await(client.Get("/myPage"));
    EXPECT_EQ(web->LastRequest().headers.Get("X-Client-Asset-Version"), "2020.01.02.03");
}

TEST_F(VRDAServerHttpClientTest, TheLastReplyToArriveSetsTheClock) {
    web->Script("https://api.example.test/a",
                FakeReply::Ok("{}", HttpHeaders{{"Date", "Tue, 05 Nov 2019 08:00:00 GMT"}}).Held());
    web->Script("https://api.example.test/b",
                FakeReply::Ok("{}", HttpHeaders{{"Date", "Tue, 05 Nov 2019 09:00:00 GMT"}}).Held());
    const auto a = client.Get("/a");
    const auto b = client.Get("/b");
    context->RunUntilIdle();
    web->Release("https://api.example.test/b");
    Await(b);
    web->Release("https://api.example.test/a");
    Await(a);
    EXPECT_EQ(Domain::System::Datetime::Now(),
              DateTime(2019, 11, 5, 8, 0, 0, DateTimeKind::Utc).ToLocalTime());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking
