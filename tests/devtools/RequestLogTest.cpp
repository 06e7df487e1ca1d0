// The request log hides the credentials of a body in one pass and keeps a few KiB of it at most,
// whatever a client sends; it keeps the newest requests and counts every one, and what it holds stays
// within its bounds however many arrive.
#include "devtools/sampleserver/RequestLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Every request was kept for the server's life: a flood of them held hundreds of MB.
TEST(RequestLogTest, KeepsTheNewestWithinItsBoundsAndCountsEveryRequest) {
    RequestLog log({.entries = 4, .bytes = 1u << 20, .countedPaths = 2});
    for (int i = 0; i < 10; ++i) {
        log.Add({"GET", "/a", std::to_string(i)});
    }
    log.Add({"GET", "/b", ""});
    log.Add({"GET", "/c", "last"});  // a third path: past the paths counted one by one
    std::vector<std::string> kept;
    for (const auto& entry : log.Entries()) {
        kept.push_back(entry.path + entry.body);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"/a8", "/a9", "/b", "/clast"}));
    EXPECT_EQ(log.Count("/a"), 10u);
    EXPECT_EQ(log.Entries("/a").size(), 2u);
    EXPECT_EQ(log.Count("/b"), 1u);
    EXPECT_EQ(log.Count("/c"), 1u) << "counted while it is kept";
    for (int i = 0; i < 4; ++i) {
        log.Add({"GET", "/b", ""});
    }
    EXPECT_EQ(log.Count("/c"), 0u);
    EXPECT_EQ(log.Count("/b"), 5u);

    // Bodies at their cap fill the size bound before the count bound.
    RequestLog sized({.entries = 1000, .bytes = 5 * RequestLog::MAX_BODY_BYTES, .countedPaths = 10});
    for (int i = 0; i < 100; ++i) {
        sized.Add({"POST", "/login", std::string(2 * RequestLog::MAX_BODY_BYTES, 'x')});
    }
    EXPECT_LE(sized.KeptBytes(), 5 * RequestLog::MAX_BODY_BYTES);
    EXPECT_GE(sized.Entries().size(), 3u);
    EXPECT_EQ(sized.Count("/login"), 100u);

    sized.Clear();
    EXPECT_EQ(sized.KeptBytes(), 0u);
    EXPECT_EQ(sized.Count("/login"), 0u);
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
