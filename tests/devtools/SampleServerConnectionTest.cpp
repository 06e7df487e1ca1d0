// The server keeps a client's connections open for its next requests, counts every one it accepts,
// and still stops at once while a kept-alive connection waits idle.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "devtools/sampleserver/SampleServer.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/net/CurlWebClient.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using namespace std::chrono_literals;

class SampleServerConnectionTest : public ::testing::Test {
protected:
    SampleServerConnectionTest() {
        SampleServerOptions options;
        options.stateFolder = m_directory / "server";
        options.worldFolder = Tests::Support::SampleDatabasePath("master").parent_path();
        // Far longer than the stop may take: only shutting the idle connections down ends it in time.
        options.keepAliveSeconds = 60;
        server = std::make_unique<SampleServer>(options);
        server->Start();
        Platform::Net::CurlWebClient::Options curl;
        curl.caFile = server->CertificateFile().string();
        client = std::make_unique<Platform::Net::CurlWebClient>(curl);
    }

    // Sends count requests at once and waits for every reply.
    void Fetch(int count) {
        std::vector<Platform::Task<Platform::Net::WebResponse>> replies;
        for (int i = 0; i < count; ++i) {
            replies.push_back(client->Get(server->BaseUrl() + "no/such/path/" + std::to_string(i)));
        }
        ASSERT_TRUE(context->RunUntil(
            [&] {
                for (const auto& reply : replies) {
                    if (!reply.IsCompleted()) {
                        return false;
                    }
                }
                return true;
            },
            10000ms));
        for (const auto& reply : replies) {
            EXPECT_EQ(reply.Result().statusCode, 404) << reply.Result().error;
        }
    }

    Tests::Support::TempDirectory m_directory;
    std::shared_ptr<Platform::ManualSynchronizationContext> context =
        Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope{context};
    std::unique_ptr<SampleServer> server;
    std::unique_ptr<Platform::Net::CurlWebClient> client;
};

TEST_F(SampleServerConnectionTest, RequestsOneAfterAnotherShareOneConnectionAndParallelOnesAFew) {
    for (int i = 0; i < 20; ++i) {
        Fetch(1);
    }
    EXPECT_EQ(server->ConnectionCount(), 1U);
    for (int i = 0; i < 10; ++i) {
        Fetch(5);
    }
    EXPECT_LE(server->ConnectionCount(), 5U);
}

TEST_F(SampleServerConnectionTest, TheStopEndsAnIdleKeptConnectionAtOnce) {
    Fetch(3);
    ASSERT_GE(server->ConnectionCount(), 1U);
    // The client still holds its connections open, waiting for a next request.
    const auto started = std::chrono::steady_clock::now();
    server->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

// Twenty clients sending a byte now and then held every worker: a normal client waited for them.
TEST_F(SampleServerConnectionTest, SlowClientsAreCutAtTheReadLimitAndANormalClientIsAnsweredMeanwhile) {
    server->Stop();
    SampleServerOptions options = server->Options();
    options.requestReadLimit = 2000ms;
    server = std::make_unique<SampleServer>(options);
    server->Start();

    std::vector<int> slow;
    for (int i = 0; i < 20; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server->Port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        slow.push_back(socket);
    }
    const auto started = std::chrono::steady_clock::now();
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        while (!done) {
            for (const int socket : slow) {
                ::send(socket, "\x16", 1, MSG_NOSIGNAL);
            }
            std::this_thread::sleep_for(500ms);
        }
    });
    for (int i = 0; i < 5; ++i) {
        const auto asked = std::chrono::steady_clock::now();
        Fetch(1);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
    }
    // Each slow connection is closed by the server within the limit and a little more.
    for (const int socket : slow) {
        timeval wait{5, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        char byte = 0;
        EXPECT_LE(::recv(socket, &byte, 1, 0), 0);
        ::close(socket);
    }
    done = true;
    trickle.join();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 8s);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
