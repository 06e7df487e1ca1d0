// A connection holds no worker while its request's body comes, however slowly, and the server holds
// no more than its bound of connections open: a crowd from one address leaves a client from another
// answered. Bodies read this way end where httplib would end them, and a client that waits to be told
// to go on is told once.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "devtools/sampleserver/SampleServer.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace std::chrono_literals;

// A client's connection from a given loopback address: plain TCP that never begins its handshake, or
// TLS once handshaken.
class Client {
public:
    Client(int port, SSL_CTX* tls, const char* from = "127.0.0.1")
        : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A reply that never comes fails the case rather than the run.
        timeval cap{5, 0};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &cap, sizeof(cap));
        m_connected = ::bind(m_socket, reinterpret_cast<sockaddr*>(&source), sizeof(source)) == 0 &&
                      ::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        if (m_connected && tls != nullptr) {
            m_ssl = SSL_new(tls);
            SSL_set_fd(m_ssl, m_socket);
            m_connected = SSL_connect(m_ssl) == 1;
        }
    }
    ~Client() {
        if (m_ssl != nullptr) {
            SSL_free(m_ssl);
        }
        ::close(m_socket);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool Connected() const { return m_connected; }

    bool Send(std::string_view bytes) {
        return SSL_write(m_ssl, bytes.data(), static_cast<int>(bytes.size())) ==
               static_cast<int>(bytes.size());
    }

    // Ends the session in TLS for writing; its replies can still be read.
    void EndSending() { SSL_shutdown(m_ssl); }

    // The status of the next reply, interim or final; 0 when the server closes or is silent for the
    // receive cap first.
    int Next() {
        for (;;) {
            const std::size_t headEnd = m_received.find("\r\n\r\n");
            if (headEnd != std::string::npos && Whole(headEnd)) {
                const int status = std::atoi(m_received.c_str() + 9);
                m_received.erase(0, headEnd + 4 + BodyLength(headEnd));
                return status;
            }
            char buffer[4096];
            const int got = SSL_read(m_ssl, buffer, sizeof(buffer));
            if (got <= 0) {
                return 0;
            }
            m_received.append(buffer, static_cast<std::size_t>(got));
        }
    }

    // The statuses of the replies until finals final ones have come, interim ones among them.
    std::vector<int> Replies(std::size_t finals) {
        std::vector<int> statuses;
        for (std::size_t found = 0; found < finals;) {
            const int status = Next();
            if (status == 0) {
                break;
            }
            statuses.push_back(status);
            found += status >= 200 ? 1 : 0;
        }
        return statuses;
    }

    // Whether the server has closed the connection, looked at without waiting.
    bool ClosedByServer() {
        pollfd ready{m_socket, POLLIN, 0};
        if (::poll(&ready, 1, 0) <= 0) {
            return false;
        }
        char byte = 0;
        return ::recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
    }

    bool WaitUntilClosed(std::chrono::milliseconds cap = HANG_GUARD) {
        const auto deadline = std::chrono::steady_clock::now() + cap;
        while (!ClosedByServer()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            pollfd wait{m_socket, POLLIN, 0};
            ::poll(&wait, 1, 100);
        }
        return true;
    }

private:
    std::size_t BodyLength(std::size_t headEnd) const {
        const std::string head = m_received.substr(0, headEnd);
        const std::size_t at = head.find("Content-Length: ");
        return at == std::string::npos ? 0 : std::strtoull(head.c_str() + at + 16, nullptr, 10);
    }
    bool Whole(std::size_t headEnd) const { return m_received.size() >= headEnd + 4 + BodyLength(headEnd); }

    int m_socket;
    SSL* m_ssl = nullptr;
    bool m_connected = false;
    std::string m_received;
};

// A JSON object of 1,000 bytes that the server takes for an empty one.
const std::string BODY = "{" + std::string(998, ' ') + "}";

std::string Post(std::string_view headers) {
    return "POST /user/create HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
           std::string(headers) + "\r\n";
}

std::string Chunked(std::string_view body) {
    char size[32];
    std::snprintf(size, sizeof(size), "%zx\r\n", body.size());
    return size + std::string(body) + "\r\n0\r\n\r\n";
}

const std::string WITH_LENGTH = Post("Content-Length: " + std::to_string(BODY.size()) + "\r\n");
const std::string CHUNKED = Post("Transfer-Encoding: chunked\r\n");
const std::string NORMAL = "GET /no/such/path HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

class SampleServerRequestBodyTest : public ::testing::Test {
protected:
    void Start(const std::function<void(SampleServerOptions&)>& edit) {
        SampleServerOptions options;
        options.stateFolder = m_directory / "server";
        options.worldFolder = Tests::Support::SampleDatabasePath("master").parent_path();
        // Far off: only the front's reading keeps the workers free, not the limit's cutting.
        options.requestReadLimit = 60s;
        edit(options);
        server = std::make_unique<SampleServer>(options);
        server->Start();
        ::signal(SIGPIPE, SIG_IGN);
        m_tls.reset(SSL_CTX_new(TLS_client_method()));
        SSL_CTX_load_verify_locations(m_tls.get(), server->CertificateFile().c_str(), nullptr);
        SSL_CTX_set_verify(m_tls.get(), SSL_VERIFY_PEER, nullptr);
    }

    std::unique_ptr<Client> Connect(const char* from = "127.0.0.1") {
        auto client = std::make_unique<Client>(server->Port(), m_tls.get(), from);
        EXPECT_TRUE(client->Connected());
        return client;
    }

    // Until predicate holds on the server's side, at most cap (a bound for a failing run only).
    static bool Until(const std::function<bool()>& predicate, std::chrono::milliseconds cap = HANG_GUARD) {
        const auto deadline = std::chrono::steady_clock::now() + cap;
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    struct FreeTls {
        void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
    };
    Tests::Support::TempDirectory m_directory;
    std::unique_ptr<SampleServer> server;
    std::unique_ptr<SSL_CTX, FreeTls> m_tls;
};

// Whole heads with a length, chunked, without either, past the bound by their length, or waiting
// to be told to go on, each followed by its body a byte at a time: each held one of the two workers
// until the read limit, and a player from another address waited behind them.
TEST_F(SampleServerRequestBodyTest, TrickledBodiesHoldNoWorkerAndAPlayerFromAnotherAddressIsAnswered) {
    Start([](SampleServerOptions& options) { options.maxWorkers = 2; });
    struct Trickle {
        std::string head;
        std::string body;
        // What the server answers once the body is whole; 0 when it is never sent whole.
        int status;
        std::unique_ptr<Client> client;
        std::size_t sent = 0;
    };
    std::vector<Trickle> crowd;
    for (int i = 0; i < 6; ++i) {
        crowd.push_back({WITH_LENGTH, BODY, 200, nullptr, 0});
        crowd.push_back({CHUNKED, Chunked(BODY), 200, nullptr, 0});
        crowd.push_back(
            {Post("Expect: 100-continue\r\nContent-Length: " + std::to_string(BODY.size()) + "\r\n"), BODY,
             200, nullptr, 0});
        crowd.push_back({Post("Content-Length: 4000000\r\n"), std::string(4000000, ' '), 0, nullptr, 0});
    }
    for (auto& trickle : crowd) {
        trickle.client = Connect();
        ASSERT_TRUE(trickle.client->Send(trickle.head));
    }
    // A client that waits to be told to go on is told before its body, by the front.
    for (auto& trickle : crowd) {
        if (trickle.head.find("Expect") != std::string::npos) {
            ASSERT_EQ(trickle.client->Next(), 100) << "not told to go on";
        }
    }
    std::atomic<bool> done{false};
    std::thread trickler([&] {
        while (!done) {
            for (auto& trickle : crowd) {
                if (trickle.sent + 1 < trickle.body.size()) {
                    trickle.client->Send(std::string_view(trickle.body).substr(trickle.sent++, 1));
                }
            }
            std::this_thread::sleep_for(20ms);
        }
    });
    ASSERT_TRUE(Until([&] { return server->Connections().WaitingCount() >= crowd.size(); }));
    EXPECT_EQ(server->Connections().QueuedCount(), 0u) << "a trickled body waits for a worker";
    for (int i = 0; i < 3; ++i) {
        const auto asked = std::chrono::steady_clock::now();
        auto player = Connect("127.0.0.2");
        ASSERT_TRUE(player->Send(NORMAL));
        EXPECT_EQ(player->Replies(1), std::vector<int>{404});
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s);
    }
    done = true;
    trickler.join();
    // The bodies sent whole are answered, each once; the one past the bound stays unanswered.
    for (auto& trickle : crowd) {
        if (trickle.status == 0) {
            EXPECT_FALSE(trickle.client->ClosedByServer());
            continue;
        }
        ASSERT_TRUE(trickle.client->Send(std::string_view(trickle.body).substr(trickle.sent)));
        EXPECT_EQ(trickle.client->Replies(1), std::vector<int>{trickle.status}) << trickle.head;
    }
}

// The front ends a body where httplib does: the request behind it on the same connection is answered
// as its own. A client that waits to be told to go on hears it once, or the refusal at once when the
// length it announces is past the bound.
TEST_F(SampleServerRequestBodyTest, BodiesEndWhereTheirFramingSaysAndAreAnsweredOnce) {
    Start([](SampleServerOptions& options) { options.maxBodyBytes = 64u << 10; });
    const std::string next = "GET /no/such/path HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const struct {
        const char* what;
        std::string request;
        // Sent after the first replies came.
        std::string then;
        std::vector<int> statuses;
        bool endSending = false;
    } cases[] = {
        {"a length and a request behind", WITH_LENGTH + BODY + next, "", {200, 404}, false},
        {"chunked and a request behind", CHUNKED + Chunked(BODY) + next, "", {200, 404}, false},
        {"a length in a GET is no body",
         "GET /no/such/path HTTP/1.1\r\nContent-Length: 5\r\n\r\n",
         "",
         {404},
         false},
        {"told to go on once",
         Post("Expect: 100-continue\r\nContent-Length: 1000\r\n"),
         BODY,
         {100, 200},
         false},
        {"refused at once past the bound",
         Post("Expect: 100-continue\r\nContent-Length: 100000\r\n"),
         "",
         {413},
         false},
        {"refused past the bound when sent",
         Post("Content-Length: 100000\r\n") + std::string(100000, ' '),
         "",
         {413},
         false},
        {"chunked past the bound", CHUNKED + Chunked(std::string(100000, ' ')), "", {413}, false},
        {"without a length, to the session's end", Post("") + BODY, "", {200}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto client = Connect();
        ASSERT_TRUE(client->Send(c.request));
        if (c.endSending) {
            client->EndSending();
        }
        std::vector<int> statuses;
        if (!c.then.empty()) {
            statuses.push_back(client->Next());
            ASSERT_TRUE(client->Send(c.then));
        }
        const auto finals =
            std::count_if(c.statuses.begin(), c.statuses.end(), [](int status) { return status >= 200; });
        const auto replies = client->Replies(static_cast<std::size_t>(finals));
        statuses.insert(statuses.end(), replies.begin(), replies.end());
        EXPECT_EQ(statuses, c.statuses);
    }
}

// Thousands of connections held open grew the server without bound: past its bound of open ones, a
// new connection ends the one that has waited longest, and a new client is still answered.
TEST_F(SampleServerRequestBodyTest, PastTheBoundOfOpenConnectionsTheOneWaitingLongestIsEnded) {
    Start([](SampleServerOptions& options) { options.maxConnections = 16; });
    std::vector<std::unique_ptr<Client>> silent;
    for (std::size_t i = 0; i < 40; ++i) {
        silent.push_back(std::make_unique<Client>(server->Port(), nullptr));
        ASSERT_TRUE(silent.back()->Connected());
        // One at a time, so that their order is the server's.
        ASSERT_TRUE(Until([&] { return server->ConnectionCount() == i + 1; }));
    }
    EXPECT_TRUE(Until([&] {
        for (std::size_t i = 0; i < 24; ++i) {
            if (!silent[i]->ClosedByServer()) {
                return false;
            }
        }
        return true;
    })) << "the first ones opened are still open";
    for (std::size_t i = 24; i < silent.size(); ++i) {
        EXPECT_FALSE(silent[i]->ClosedByServer()) << i;
    }
    ASSERT_TRUE(Until([&] { return server->Connections().OpenCount() <= 16; }))
        << server->Connections().OpenCount();
    auto player = Connect("127.0.0.2");
    ASSERT_TRUE(player->Send(NORMAL));
    EXPECT_EQ(player->Replies(1), std::vector<int>{404});
    EXPECT_TRUE(silent[24]->WaitUntilClosed()) << "the player's connection made room";
    EXPECT_FALSE(silent[25]->ClosedByServer());
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
