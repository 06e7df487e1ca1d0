/*
 * Sends scripted replies through a fake web client and checks what WebRequestExt makes of them: a
 * decoded value, a failure with an error code, or a throw. A reply passes through the fixture,
 * which runs the request to its end, and then through Decode, which maps the body to one number. A
 * 426 aimed at the asset also moves the process-wide asset version, so the fixture puts that back
 * when a test ends.
 */
#include "infrastructure/net/WebRequestExt.h"

#include <gtest/gtest.h>

#include "infrastructure/net/asset/Version.h"
#include "infrastructure/protocol/Error/ErrorFormatters.h"
#include "platform/core/Exceptions.h"
#include "tests/support/net/FakeWebClient.h"

namespace VRDA::Infrastructure::Networking {
namespace {

using Platform::Net::WebResponse;
using Tests::Support::FakeReply;
using Tests::Support::FakeWebClient;
using ErrorResponse = API::Protocol::Error::ErrorResponse;

constexpr const char* Url = "https://api.example.test/battle/start";

// Puts the process-wide asset version back after a test that lets a 426 move it.
class AssetVersionGuard {
public:
    AssetVersionGuard() : m_saved(Asset::Version::Instance().Value()) {}
    ~AssetVersionGuard() { Asset::Version::Instance().SetValue(m_saved); }

private:
    // Held by value, because the instance's own text changes while the guard is alive.
    std::string m_saved;
};

// Members are built in the order written and destroyed in reverse: the context exists before the
// scope that takes it, and the asset version is restored before the client and the context go
// away.
class WebRequestExtTest : public ::testing::Test {
protected:
    // The reply has to be scripted before the request asks for it, and RunUntilIdle has to run the
    // queued work before the task's result is read.
    WebResponse Reply(FakeReply reply) {
        web->Script(Url, std::move(reply));
        auto task = web->Get(Url);
        context->RunUntilIdle();
        return task.Result();
    }

    std::shared_ptr<Platform::ManualSynchronizationContext> context =
        Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope{context};
    std::shared_ptr<FakeWebClient> web = FakeWebClient::Create();
    AssetVersionGuard versionGuard;
};

// The mapper of a repository that only wants the number the message holds.
Domain::System::IResult<int> Decode(const WebResponse& response) {
    return WebRequestExt::DeserializeBody<ErrorResponse>(response,
                                                         [](ErrorResponse message) { return message.Code; });
}

TEST_F(WebRequestExtTest, MapsTransportAndHttpFailuresToErrorCodes) {
    struct Case {
        const char* name;
        FakeReply reply;
        int code;
        std::string message;
        std::string assetVersion;
    };
    // Taken before the first reply, as the rows ahead of the first asset 426 expect the version
    // unmoved.
    const std::string before = Asset::Version::Instance().Value();
    // The order of rows matters, because they share one asset version. "426 asset" moves it to
    // 2020.01.02.03 and the rows after it expect that text. A require that is not a version, or is
    // missing, leaves it alone but still maps to 11000007. An app 426 does not move it either,
    // although it carries a require.
    const Case cases[] = {
        {"no reply", FakeReply::NetworkError(), 11000000, "", before},
        {"401, body never read", FakeReply::Status(401, "not json"), 11000011, "", before},
        {"426 app", FakeReply::Status(426, R"({"target":"app","require":"2030.1.1.1"})"), 11000006, "",
         before},
        {"426 asset", FakeReply::Status(426, R"({"target":"asset","require":"2020.01.02.03"})"), 11000007, "",
         "2020.01.02.03"},
        {"426 asset, require not a version",
         FakeReply::Status(426, R"({"target":"asset","require":"1\r\nX: y"})"), 11000007, "",
         "2020.01.02.03"},
        {"426 asset without require", FakeReply::Status(426, R"({"target":"asset"})"), 11000007, "",
         "2020.01.02.03"},
        {"503 with message", FakeReply::Status(503, R"({"message":"メンテナンス中"})"), 10000000,
         "メンテナンス中", "2020.01.02.03"},
        {"503 without message", FakeReply::Status(503, "{}"), 10000000, "", "2020.01.02.03"},
        {"404 with a code", FakeReply::Status(404, R"({"error_code":21003001})"), 21003001, "",
         "2020.01.02.03"},
        {"400 without a code", FakeReply::Status(400, "{}"), 0, "", "2020.01.02.03"},
        {"499", FakeReply::Status(499, R"({"error_code":30001000,"x":[1]})"), 30001000, "", "2020.01.02.03"},
        {"500", FakeReply::Status(500, "{}"), 99999999, "", "2020.01.02.03"},
        {"502", FakeReply::Status(502, "<html>"), 99999999, "", "2020.01.02.03"},
        {"504", FakeReply::Status(504, ""), 99999999, "", "2020.01.02.03"},
        {"gzip 503", FakeReply::Gzip(503, R"({"message":"圧縮"})"), 10000000, "圧縮", "2020.01.02.03"},
        {"gzip 404", FakeReply::Gzip(404, R"({"error_code":21003001})"), 21003001, "", "2020.01.02.03"},
    };
    for (const auto& each : cases) {
        const auto result = Decode(Reply(each.reply));
        // Ends the test on a success, since the failure is dereferenced just below.
        ASSERT_TRUE(result.IsFailure()) << each.name;
        const auto* failure = result.AsFailure();
        EXPECT_EQ(failure->ErrorCode().Value(), each.code) << each.name;
        EXPECT_EQ(failure->Message().Value(), each.message) << each.name;
        EXPECT_EQ(failure->Exception(), nullptr) << each.name;
        EXPECT_EQ(Asset::Version::Instance().Value(), each.assetVersion) << each.name;
    }
}

TEST_F(WebRequestExtTest, BodiesThatCannotBeReadThrowInsteadOfMappingToACode) {
    struct Case {
        const char* name;
        FakeReply reply;
    };
    // 1F 8B is the gzip magic number, so that body is taken for gzip and fails to unpack. A lone
    // 1F is too short to match and fails as JSON instead.
    const Case cases[] = {
        {"success, not JSON", FakeReply::Ok("<html>")},
        {"success, JSON null", FakeReply::Ok("null")},
        {"success, gzip magic but not gzip", FakeReply::Ok("\x1f\x8b garbage")},
        {"success, one byte 1F", FakeReply::Ok("\x1f")},
        {"426 target in capitals", FakeReply::Status(426, R"({"target":"APP"})")},
        {"426 without target", FakeReply::Status(426, "{}")},
        {"503 not JSON", FakeReply::Status(503, "maintenance")},
        {"404 null", FakeReply::Status(404, "null")},
    };
    for (const auto& each : cases) {
        // Fetched outside the expectation, so that a throw from the fixture cannot pass for one
        // from Decode.
        const WebResponse response = Reply(each.reply);
        EXPECT_ANY_THROW(Decode(response)) << each.name;
    }
    // The target is matched with its case: "APP" is not "app". A target that is not known must be
    // reported as an invalid operation, not as some error code.
    EXPECT_THROW(Decode(Reply(FakeReply::Status(426, R"({"target":"APP"})"))),
                 Platform::InvalidOperationException);
}

TEST_F(WebRequestExtTest, ReadsEverySuccessPlainOrGzip) {
    // A 204 and a 302 with a body are decoded just as a 200 is. The lowest status that the table
    // of failures maps to a code is 400.
    for (const auto& reply :
         {FakeReply::Ok(R"({"error_code":7})"), FakeReply::Gzip(200, R"({"error_code":7})"),
          FakeReply::Status(204, R"({"error_code":7})"), FakeReply::Status(302, R"({"error_code":7})")}) {
        const auto result = Decode(Reply(reply));
        ASSERT_TRUE(result.IsSuccess());
        EXPECT_EQ(result.AsSuccess()->Result(), 7);
    }
    // GetBody hands the single byte back untouched, which shows that the throw for the same body
    // in the test above comes from the JSON step.
    EXPECT_EQ(WebRequestExt::GetBody(Reply(FakeReply::Ok("\x1f"))), "\x1f");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking
