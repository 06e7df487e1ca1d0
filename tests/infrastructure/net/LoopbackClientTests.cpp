#include <gtest/gtest.h>

#include <fstream>

#include "domain/system/Datetime.h"
#include "infrastructure/net/MypageNewsHttpClient.h"
#include "infrastructure/net/VRDAServerHttpClient.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/protocol/Error/ErrorFormatters.h"
#include "platform/core/Settings.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/Gzip.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/net/LoopbackHttpServer.h"

namespace VRDA::Infrastructure::Networking {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using ErrorResponse = API::Protocol::Error::ErrorResponse;

class PreLoginLikeClient final : public VRDAServerHttpClient {
protected:
    Platform::Task<Platform::Net::HttpHeaders> CreateCustomHeaders(std::string) override {
        return Platform::Tasks::FromResult(Platform::Net::HttpHeaders());
    }
};

// The clients over the real curl layer, against a loopback server that plays both the game server
// and the web-content server.
class LoopbackClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& http = server.Server();
        http.Post("/battle/start", [](const httplib::Request& request, httplib::Response& response) {
            const bool versioned = request.get_header_value("X-Client-App-Version") == "2019.10.31.00" &&
                                   request.has_header("X-Client-Asset-Version") && request.body == "{}";
            response.set_header("Date", "Tue, 05 Nov 2019 08:30:00 GMT");
            // Compressed by the server, since the client accepts gzip.
            response.set_content(versioned ? R"({"error_code":42})" : R"({"error_code":-1})",
                                 "application/json");
        });
        http.Get("/myPage", [](const httplib::Request&, httplib::Response& response) {
            response.status = 503;
            response.set_content(R"({"message":"ただいまメンテナンス中です"})", "application/json");
        });
        http.Get("/content/wp-json/search/v1/news-for-mypage",
                 [](const httplib::Request& request, httplib::Response& response) {
                     if (request.get_header_value("Authorization") != "Basic dTpw") {
                         response.status = 401;
                         return;
                     }
                     response.set_content(R"({"error_code":7})", "application/json");
                 });
        server.Start();
        std::ofstream(directory / "settings.toml")
            << "[server]\napi_base_url = \"" << server.Url("") << "\"\n"
            << "[web]\nbase_url = \"" << server.Url("") << "\"\n"
            << "basic_user = \"u\"\nbasic_password = \"p\"\n";
        settings = std::make_unique<Platform::Settings>(
            Platform::Settings::Sources{directory / "settings.toml", directory / "none.toml"});
        settingsScope = std::make_unique<Platform::ScopedSettingsOverride>(*settings);
        Domain::System::Datetime::ResetForTesting();
    }

    void TearDown() override { Domain::System::Datetime::ResetForTesting(); }

    template <class T>
    T Await(const Platform::Task<T>& task) {
        EXPECT_TRUE(context->RunUntil([&] { return task.IsCompleted(); }, HANG_GUARD));
        return task.Result();
    }

    static Domain::System::IResult<int> Decode(const Platform::Net::WebResponse& response) {
        return WebRequestExt::DeserializeBody<ErrorResponse>(
            response, [](const ErrorResponse& message) { return message.Code; });
    }

    std::shared_ptr<Platform::ManualSynchronizationContext> context =
        Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope{context};
    Tests::Support::LoopbackHttpServer server;
    Tests::Support::TempDirectory directory;
    std::unique_ptr<Platform::Settings> settings;
    std::unique_ptr<Platform::ScopedSettingsOverride> settingsScope;
    Platform::Net::ScopedWebClientForTesting webScope{std::make_shared<Platform::Net::CurlWebClient>()};
    PreLoginLikeClient client;
};

TEST_F(LoopbackClientTest, AGzipReplyIsDecodedAndItsDateRebasesTheClock) {
    const auto response = Await(client.Post("/battle/start", ""));
    ASSERT_TRUE(Platform::Net::Gzip::HasMagic(response.body));
    const auto result = Decode(response);
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), 42);
    // 08:30 GMT read as the wall time in Tokyo, the zone of the server's dates.
    EXPECT_EQ(Domain::System::Datetime::Now().ToString("yyyy-MM-dd HH:mm"), "2019-11-05 17:30");
}

TEST_F(LoopbackClientTest, MaintenanceBecomesItsCodeAndMessage) {
    const auto maintenance = Decode(Await(client.Get("myPage")));
    ASSERT_TRUE(maintenance.IsFailure());
    EXPECT_EQ(maintenance.AsFailure()->ErrorCode().Value(), 10000000);
    EXPECT_EQ(maintenance.AsFailure()->Message().Value(), "ただいまメンテナンス中です");

    // A 404 of the server itself has no JSON body: that is no error code but a broken reply, which
    // the use-case layer reports as the unexpected failure.
    const auto missing = Await(client.Get("/no/such/path"));
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_ANY_THROW(Decode(missing));
}

TEST_F(LoopbackClientTest, TheNewsClientAuthenticatesWithTheSettings) {
    const auto result = Decode(Await(MypageNewsHttpClient::Instance().Get("/news-for-mypage")));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), 7);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking
