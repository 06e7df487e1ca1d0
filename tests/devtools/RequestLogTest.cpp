// The request log hides the credentials of a body in one pass and keeps a few KiB of it at most,
// whatever a client sends.
#include "devtools/sampleserver/RequestLog.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/net/IWebClient.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

std::string Logged(const std::string& body) {
    RequestLog log;
    log.Add({"POST", "/login", body});
    return log.Entries().at(0).body;
}

TEST(RequestLogTest, CredentialValuesAreHiddenAndTheRestKept) {
    const struct {
        std::string body;
        std::string logged;
    } cases[] = {
        {R"({"userId":"u1","authKey":"secret"})", R"({"userId":"u1","authKey":"<hidden>"})"},
        {"{\"token\" :\n \"t\\\"ok\\\\\", \"n\":1}", "{\"token\" :\n \"<hidden>\", \"n\":1}"},
        // A key's name inside a value is no key; a key without a text value keeps what follows.
        {R"({"note":"\"authKey\":\"x\"","authKey":null})", R"({"note":"\"authKey\":\"x\"","authKey":null})"},
        {R"({"authKey":"never closed)", R"({"authKey":"<hidden>")"},
        {R"({"authKey)", R"({"authKey)"},
        {"not json \"token\"", "not json \"token\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Logged(c.body), c.logged) << c.body;
    }
}

TEST(RequestLogTest, ALongCredentialIsHiddenAndALongBodyIsKeptCutShortWithItsLength) {
    EXPECT_EQ(Logged(R"({"authKey":")" + std::string(30'000, 'k') + R"("})"), R"({"authKey":"<hidden>"})");

    const std::string body = R"({"authKey":"secret","pad":")" + std::string(100'000, 'p') + R"("})";
    const std::string logged = Logged(body);
    EXPECT_EQ(logged.find("secret"), std::string::npos);
    EXPECT_LE(logged.size(), RequestLog::MAX_BODY_BYTES + 32);
    EXPECT_EQ(logged.substr(0, 22), R"({"authKey":"<hidden>",)");
    EXPECT_NE(logged.find("(" + std::to_string(body.size()) + " bytes)"), std::string::npos) << logged;
}

class SampleServerHostileBodyTest : public SampleServerTest {};

// A credential of 30,000 characters once overflowed the stack of the log's pattern match.
TEST_F(SampleServerHostileBodyTest, ALoginWithAHugeCredentialIsAnsweredAndTheServerStaysUp) {
    for (const std::size_t length : {30'000u, 500'000u}) {
        const std::string body = R"({"userId":"nobody","authKey":")" + std::string(length, 'k') + R"("})";
        const auto refused =
            Await(Platform::Net::WebClient::Instance()->Post(server.BaseUrl() + "login", body));
        EXPECT_FALSE(refused.isNetworkError) << refused.error;
        EXPECT_GE(refused.statusCode, 400);
    }
    CreateAndLogIn();
    EXPECT_EQ(server.Log().Entries("/login").size(), 3U);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
