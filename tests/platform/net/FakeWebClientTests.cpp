#include "tests/support/net/FakeWebClient.h"

#include <gtest/gtest.h>

#include "platform/net/Gzip.h"

namespace VRDA::Tests::Support {
namespace {

using Platform::Net::HttpHeaders;
using Platform::Net::HttpMethod;
using Platform::Net::WebResponse;

// The fake stands in for the real layer in every client test, so its contract is pinned here.
class FakeWebClientTest : public ::testing::Test {
protected:
    std::shared_ptr<Platform::ManualSynchronizationContext> context =
        Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope{context};
    std::shared_ptr<FakeWebClient> web = FakeWebClient::Create();
};

TEST_F(FakeWebClientTest, AnswersScriptsPerUrlThroughTheContextAndRecordsEveryRequest) {
    web->Script("https://a/x", FakeReply::Ok("standing", HttpHeaders{{"Date", "d"}}));
    web->ScriptOnce("https://a/x", FakeReply::Status(503, "first"));
    web->Script("https://a/z", FakeReply::Gzip(200, "{}"));

    auto first = web->Post("https://a/x", std::string("b\0dy", 4), HttpHeaders{{"B", "2"}, {"A", "1"}});
    auto second = web->Get("https://a/x");
    auto zipped = web->Get("https://a/z");
    EXPECT_FALSE(first.IsCompleted()) << "replies come back through the context, as the real layer's do";
    context->RunUntilIdle();

    EXPECT_EQ(first.Result().statusCode, 503);
    EXPECT_EQ(first.Result().body, "first");
    EXPECT_EQ(second.Result().body, "standing");
    EXPECT_EQ(second.Result().headers->Get("date"), "d");
    EXPECT_EQ(Platform::Net::Gzip::Inflate(zipped.Result().body), "{}");

    const auto requests = web->Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, HttpMethod::Post);
    EXPECT_EQ(requests[0].body, std::string("b\0dy", 4));
    EXPECT_EQ(requests[0].headers.Entries(), (std::vector<HttpHeaders::Entry>{{"B", "2"}, {"A", "1"}}));
}

TEST_F(FakeWebClientTest, NetworkErrorsHeldRepliesNeverEndingAndUnscriptedUrls) {
    web->Script("https://a/down", FakeReply::NetworkError());
    web->Script("https://a/held", FakeReply::Ok("late").Held());
    web->Script("https://a/never", FakeReply::NeverCompletes());

    auto down = web->Get("https://a/down");
    auto held = web->Get("https://a/held");
    auto never = web->Get("https://a/never");
    auto unscripted = web->Get("https://a/other");
    context->RunUntilIdle();

    EXPECT_TRUE(down.Result().isNetworkError);
    EXPECT_FALSE(down.Result().headers.has_value());
    EXPECT_FALSE(held.IsCompleted());
    EXPECT_EQ(web->HeldCount(), 1u);
    EXPECT_EQ(web->Release("https://a/held"), 1u);
    context->RunUntilIdle();
    EXPECT_EQ(held.Result().body, "late");
    EXPECT_FALSE(never.IsCompleted());
    EXPECT_TRUE(unscripted.IsFaulted());
}

}  // namespace
}  // namespace VRDA::Tests::Support
