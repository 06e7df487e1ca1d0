#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/async/CancellationToken.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/Url.h"
#include "tests/support/HangGuard.h"
#include "tests/support/net/FakeWebClient.h"
#include "tests/support/net/LoopbackHttpServer.h"

namespace Platform::Net {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace std::chrono_literals;
using VRDA::Tests::Support::FakeReply;
using VRDA::Tests::Support::FakeWebClient;
using VRDA::Tests::Support::LoopbackHttpServer;

TEST(UrlTest, ParsesSchemeHostPortPathAndQuery) {
    struct Case {
        const char* url;
        std::optional<UrlParts> expected;
    };
    auto parts = [](std::string scheme, std::string host, int port, std::string path, std::string query) {
        return std::optional<UrlParts>(UrlParts{scheme, host, port, path, query});
    };
    const Case cases[] = {
        {"https://api.game.invalid/shop/product/items?x=1&y=2",
         parts("https", "api.game.invalid", 443, "/shop/product/items", "x=1&y=2")},
        {"HTTP://Host.Example:8080", parts("http", "host.example", 8080, "/", "")},
        {"http://127.0.0.1:1/a/%2e%2e/b", parts("http", "127.0.0.1", 1, "/a/%2e%2e/b", "")},
        {"https://[::1]:8443/p", parts("https", "[::1]", 8443, "/p", "")},
        {"https://user:pw@host/p", parts("https", "host", 443, "/p", "")},
        {"/relative/path", std::nullopt},
        {"", std::nullopt},
        {"https://", std::nullopt},
        {"https://host:99999/", std::nullopt},
        {"https://ho st/", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseUrl(c.url);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.url;
        if (parsed) {
            EXPECT_EQ(parsed->scheme, c.expected->scheme) << c.url;
            EXPECT_EQ(parsed->host, c.expected->host) << c.url;
            EXPECT_EQ(parsed->port, c.expected->port) << c.url;
            EXPECT_EQ(parsed->path, c.expected->path) << c.url;
            EXPECT_EQ(parsed->query, c.expected->query) << c.url;
        }
    }
}

class WebMethodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& http = server.Server();
        auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(
                request.method + "|" + request.get_header_value("Content-Type") + "|" + request.body,
                "text/plain");
        };
        http.Put("/echo", echo);
        http.Delete("/echo", echo);
        http.Put("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/echo", 307);
        });
        http.Get("/trickle", [this](const httplib::Request&, httplib::Response& response) {
            // One byte at a time until the client hangs up (or 5 s at most).
            response.set_chunked_content_provider("text/plain",
                                                  [this](size_t offset, httplib::DataSink& sink) {
                                                      if (offset > 250) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      std::this_thread::sleep_for(20ms);
                                                      if (!sink.write("x", 1)) {
                                                          clientHungUp = true;
                                                          return false;
                                                      }
                                                      return true;
                                                  });
        });
        server.Start();
    }

    template <class T>
    bool AwaitEnd(const Task<T>& task, std::chrono::milliseconds timeout = HANG_GUARD) {
        return context->RunUntil([&] { return task.IsCompleted(); }, timeout);
    }

    std::shared_ptr<ManualSynchronizationContext> context = ManualSynchronizationContext::Create();
    ScopedSynchronizationContext scope{context};
    std::atomic<bool> clientHungUp{false};
    LoopbackHttpServer server;
    CurlWebClient client;
};

TEST_F(WebMethodsTest, PutSendsItsRawBodyAndDeleteSendsNone) {
    WebRequest put;
    put.method = HttpMethod::Put;
    put.url = server.Url("/echo");
    put.body = std::string("b\0dy", 4);
    auto putTask = client.Send(put);
    ASSERT_TRUE(AwaitEnd(putTask));
    EXPECT_EQ(putTask.Result().statusCode, 200);
    EXPECT_EQ(putTask.Result().body, "PUT|application/octet-stream|" + std::string("b\0dy", 4));

    put.url = server.Url("/moved");
    auto moved = client.Send(put);
    ASSERT_TRUE(AwaitEnd(moved));
    EXPECT_EQ(moved.Result().body, "PUT|application/octet-stream|" + std::string("b\0dy", 4))
        << "307 keeps the method";

    WebRequest del;
    del.method = HttpMethod::Delete;
    del.url = server.Url("/echo");
    del.body = "ignored";
    auto delTask = client.Send(del);
    ASSERT_TRUE(AwaitEnd(delTask));
    EXPECT_EQ(delTask.Result().statusCode, 200);
    EXPECT_EQ(delTask.Result().body, "DELETE||");
    EXPECT_EQ(ToString(HttpMethod::Put), "PUT");
    EXPECT_EQ(ToString(HttpMethod::Delete), "DELETE");
}

TEST_F(WebMethodsTest, CancellingAbortsTheTransferAtOnceAndTheServerSeesItGo) {
    CancellationTokenSource abort;
    WebRequest request;
    request.url = server.Url("/trickle");
    request.cancellation = abort.Token();
    auto task = client.Send(request);
    context->RunUntil([] { return false; }, 150ms);
    EXPECT_FALSE(task.IsCompleted());
    abort.Cancel();
    ASSERT_TRUE(AwaitEnd(task)) << "an aborted transfer ends";
    EXPECT_TRUE(task.IsCanceled());
    const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
    while (!clientHungUp && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(clientHungUp) << "the server must see the connection close";

    // A request cancelled before it is sent never goes out; the client keeps serving.
    auto late = client.Send(request);
    EXPECT_TRUE(late.IsCanceled());
    WebRequest put;
    put.method = HttpMethod::Put;
    put.url = server.Url("/echo");
    auto next = client.Send(put);
    ASSERT_TRUE(AwaitEnd(next));
    EXPECT_EQ(next.Result().statusCode, 200);
}

TEST(FakeWebClientAbortTest, RecordsAnAbortOfARequestStillUnderWay) {
    auto context = ManualSynchronizationContext::Create();
    ScopedSynchronizationContext scope{context};
    auto web = FakeWebClient::Create();
    web->Script("https://a/never", FakeReply::NeverCompletes());
    web->Script("https://a/done", FakeReply::Ok("x"));
    CancellationTokenSource abort;
    WebRequest never;
    never.url = "https://a/never";
    never.cancellation = abort.Token();
    WebRequest done = never;
    done.url = "https://a/done";
    auto doneTask = web->Send(done);
    context->RunUntilIdle();
    auto neverTask = web->Send(never);
    abort.Cancel();
    context->RunUntilIdle();
    EXPECT_TRUE(neverTask.IsCanceled());
    EXPECT_TRUE(doneTask.IsCompletedSuccessfully());
    EXPECT_EQ(web->Aborted(), (std::vector<std::string>{"https://a/never"}));
}

}  // namespace
}  // namespace Platform::Net
