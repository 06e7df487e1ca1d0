// The server keeps a client's connections open for its next requests, counts every one it accepts,
// and still stops at once while a kept-alive connection waits idle. Connections that send nothing,
// or too slowly, or too much before their request's head ends, or a chunked body's framing line
// without end, leave the others answered.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/sampleserver/ConnectionTracker.h"
#include "devtools/sampleserver/SampleServer.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/net/CurlWebClient.h"
#include "tests/support/HangGuard.h"
#include "tests/support/TestFolders.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace std::chrono_literals;

// A connection of the test's own to the server on loopback: plain TCP that never begins its
// handshake, or TLS once handshaken; it sends what it is told and tells whether the server closed it.
class RawConnection {
public:
    // receiveBuffer: the bytes the kernel holds for it, when not 0 (a client that reads slowly).
    RawConnection(int port, SSL_CTX* tls, const char* source = nullptr, int receiveBuffer = 0)
        : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (source != nullptr) {
            sockaddr_in from{};
            from.sin_family = AF_INET;
            ::inet_pton(AF_INET, source, &from.sin_addr);
            ::bind(m_socket, reinterpret_cast<sockaddr*>(&from), sizeof(from));
        }
        if (receiveBuffer > 0) {
            ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A server that never takes the handshake fails the connection rather than the run.
        timeval cap{10, 0};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &cap, sizeof(cap));
        m_connected = ::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        if (m_connected && tls != nullptr) {
            m_ssl = SSL_new(tls);
            SSL_set_fd(m_ssl, m_socket);
            m_connected = SSL_connect(m_ssl) == 1;
        }
    }
    ~RawConnection() {
        if (m_ssl != nullptr) {
            SSL_free(m_ssl);
        }
        ::close(m_socket);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return m_connected; }
    int Socket() const { return m_socket; }

    // False once the server no longer takes the bytes.
    bool Send(std::string_view bytes) {
        if (m_ssl == nullptr) {
            return ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                   static_cast<ssize_t>(bytes.size());
        }
        return SSL_write(m_ssl, bytes.data(), static_cast<int>(bytes.size())) ==
               static_cast<int>(bytes.size());
    }

    // Sends a key update that asks the server for one of its own; false once the server no longer
    // takes it.
    bool UpdateKeys() {
        return SSL_key_update(m_ssl, SSL_KEY_UPDATE_REQUESTED) == 1 && SSL_do_handshake(m_ssl) == 1;
    }

    // Whether the server has closed the connection, looked at without waiting.
    bool ClosedByServer() {
        const int flags = ::fcntl(m_socket, F_GETFL);
        ::fcntl(m_socket, F_SETFL, flags | O_NONBLOCK);
        bool closed = false;
        if (m_ssl == nullptr) {
            char byte = 0;
            const ssize_t got = ::recv(m_socket, &byte, 1, MSG_PEEK);
            closed = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        } else {
            // What TLS sends unasked (session tickets) is taken here; only an end of the stream counts.
            char buffer[4096];
            const int got = SSL_read(m_ssl, buffer, sizeof(buffer));
            const int error = got > 0 ? SSL_ERROR_NONE : SSL_get_error(m_ssl, got);
            if (got > 0) {
                m_received.append(buffer, static_cast<std::size_t>(got));
            }
            closed = error != SSL_ERROR_NONE && error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
        }
        ::fcntl(m_socket, F_SETFL, flags);
        return closed;
    }

    // What the server answered on a TLS connection while it was looked at.
    const std::string& Received() const { return m_received; }

    // Waits for the server to close the connection; false when it has not by cap, a bound for a
    // failing run only.
    bool WaitUntilClosed(std::chrono::milliseconds cap = HANG_GUARD) {
        const auto deadline = std::chrono::steady_clock::now() + cap;
        while (!ClosedByServer()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left <= 0ms) {
                return false;
            }
            pollfd wait{m_socket, POLLIN, 0};
            ::poll(&wait, 1, static_cast<int>(left.count()));
        }
        return true;
    }

    // One reply, its head and a body of its Content-Length; empty when the server closed before it.
    std::string ReadReply() {
        std::string reply;
        char buffer[4096];
        std::size_t whole = std::string::npos;
        while (whole == std::string::npos || reply.size() < whole) {
            const int got = SSL_read(m_ssl, buffer, sizeof(buffer));
            if (got <= 0) {
                return {};
            }
            reply.append(buffer, static_cast<std::size_t>(got));
            const std::size_t headEnd = reply.find("\r\n\r\n");
            if (whole == std::string::npos && headEnd != std::string::npos) {
                const std::size_t length = reply.find("Content-Length: ");
                whole = headEnd + 4 +
                        (length < headEnd ? std::stoul(reply.substr(length + 16, headEnd - length - 16)) : 0);
            }
        }
        return reply;
    }

    // The head of the next reply, read without its body.
    std::string ReadHead() {
        std::string head;
        char byte = 0;
        while (!head.ends_with("\r\n\r\n") && SSL_read(m_ssl, &byte, 1) == 1) {
            head += byte;
        }
        return head;
    }

    // What one read of the session brings, at most most bytes; empty once the server closed.
    std::string ReadSome(std::size_t most) {
        std::string piece(most, '\0');
        const int got = SSL_read(m_ssl, piece.data(), static_cast<int>(most));
        piece.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return piece;
    }

    // What the server answers until it closes the connection (its status line first, if any).
    std::string ReadToEnd() {
        std::string reply;
        char buffer[4096];
        for (;;) {
            const int got = SSL_read(m_ssl, buffer, sizeof(buffer));
            if (got <= 0) {
                return reply;
            }
            reply.append(buffer, static_cast<std::size_t>(got));
        }
    }

private:
    int m_socket;
    SSL* m_ssl = nullptr;
    bool m_connected = false;
    std::string m_received;
};

// The clock the server's connections read their time limits on, moved by the test alone.
class TestClock {
public:
    void Move(std::chrono::steady_clock::duration by) {
        std::lock_guard lock(m_mutex);
        m_now += by;
    }
    static std::function<std::chrono::steady_clock::time_point()> Reader(
        const std::shared_ptr<TestClock>& clock) {
        return [clock] {
            std::lock_guard lock(clock->m_mutex);
            return clock->m_now;
        };
    }

private:
    std::mutex m_mutex;
    std::chrono::steady_clock::time_point m_now = std::chrono::steady_clock::now();
};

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
            HANG_GUARD));
        for (const auto& reply : replies) {
            EXPECT_EQ(reply.Result().statusCode, 404) << reply.Result().error;
        }
    }

    // The server again with options changed by edit, and a certificate of its own.
    void Restart(const std::function<void(SampleServerOptions&)>& edit) {
        server->Stop();
        m_tls.reset();
        SampleServerOptions options = server->Options();
        edit(options);
        server = std::make_unique<SampleServer>(options);
        server->Start();
    }

    // A TLS client that trusts the server; the raw connections' writes to a closed one must not
    // end the process.
    SSL_CTX* Tls() {
        if (m_tls == nullptr) {
            ::signal(SIGPIPE, SIG_IGN);
            m_tls.reset(SSL_CTX_new(TLS_client_method()));
            SSL_CTX_load_verify_locations(m_tls.get(), server->CertificateFile().c_str(), nullptr);
            SSL_CTX_set_verify(m_tls.get(), SSL_VERIFY_PEER, nullptr);
        }
        return m_tls.get();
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

    // The largest package the server serves, and a request for it.
    struct Package {
        std::filesystem::path file;
        std::string request;
    };
    Package LargestPackage() const {
        Package largest;
        const std::filesystem::path served = server->Options().stateFolder / "content";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(served)) {
            if (entry.is_regular_file() &&
                (largest.file.empty() || entry.file_size() > std::filesystem::file_size(largest.file))) {
                largest.file = entry.path();
            }
        }
        if (!largest.file.empty()) {
            largest.request = "GET /" + std::filesystem::relative(largest.file, served).generic_string() +
                              " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        }
        return largest;
    }

    static std::string Contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    struct FreeTls {
        void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
    };
    std::unique_ptr<SSL_CTX, FreeTls> m_tls;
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

// The server's log kept every request for its life; now it keeps its newest and counts them all.
TEST_F(SampleServerConnectionTest, AFloodOfRequestsIsCountedInFullWhileTheLogKeepsOnlyItsNewest) {
    Restart([](SampleServerOptions& options) {
        options.requestLog = {.entries = 50, .bytes = 64u << 10, .countedPaths = 100};
    });
    for (int round = 0; round < 10; ++round) {
        Fetch(50);
    }
    EXPECT_EQ(server->Log().Entries().size(), 50u);
    EXPECT_LE(server->Log().KeptBytes(), 64u << 10);
    EXPECT_EQ(server->Log().Count("/no/such/path/7"), 10u);
}

// A hundred connections that never begin their handshake and a hundred that stop in the middle of
// their request's head each held a worker: past the workers there were, a normal request waited for
// the read limit. A connection holds none until its head is whole, so eight workers serve them all.
TEST_F(SampleServerConnectionTest, TwoHundredSilentConnectionsLeaveANormalRequestAnsweredWhileTheyStayOpen) {
    Restart([](SampleServerOptions& options) {
        options.requestReadLimit = 60s;
        options.maxWorkers = 8;
    });
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < 100; ++i) {
        auto slow = std::make_unique<RawConnection>(server->Port(), Tls());
        ASSERT_TRUE(slow->Connected());
        ASSERT_TRUE(slow->Send("GET /no/such/path HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: "));
        silent.push_back(std::move(slow));
    }
    for (int i = 0; i < 100; ++i) {
        silent.push_back(std::make_unique<RawConnection>(server->Port(), nullptr));
        ASSERT_TRUE(silent.back()->Connected());
    }
    ASSERT_TRUE(Until([&] { return server->Connections().WaitingCount() >= 200; }))
        << server->Connections().WaitingCount() << " connections taken up";
    EXPECT_EQ(server->Connections().QueuedCount(), 0u);
    Fetch(1);
    for (const auto& connection : silent) {
        EXPECT_FALSE(connection->ClosedByServer());
    }
}

// The read limit counts from the accept. A connection that sends nothing held the one worker, and
// the next waited for it; neither holds a worker now, and both are ended at the limit. A kept-alive
// connection is kept for its idle time and ended after it.
TEST_F(SampleServerConnectionTest, SilentConnectionsHoldNoWorkerAndAreEndedAtTheReadLimitFromTheirAccept) {
    auto clock = std::make_shared<TestClock>();
    Restart([clock](SampleServerOptions& options) {
        options.maxWorkers = 1;
        options.requestReadLimit = 10s;
        options.keepAliveSeconds = 1;
        options.connectionClock = TestClock::Reader(clock);
    });
    RawConnection first(server->Port(), nullptr);
    RawConnection second(server->Port(), Tls());
    ASSERT_TRUE(second.Connected());
    ASSERT_TRUE(Until([&] { return server->Connections().WaitingCount() == 2; }));
    EXPECT_EQ(server->Connections().QueuedCount(), 0u);
    // The one worker is free for a normal request meanwhile, and its connection is kept.
    Fetch(1);
    clock->Move(500ms);
    Fetch(1);
    EXPECT_EQ(server->ConnectionCount(), 3u);
    EXPECT_FALSE(first.ClosedByServer());
    EXPECT_FALSE(second.ClosedByServer());
    // The reply reaches the client before the server has marked its connection answered: the clock
    // moved before then stood still at the instant the idle time counts from, and it never ended.
    ASSERT_TRUE(Until([&] { return server->Connections().WaitingCount() == 3; }))
        << "the kept-alive connection is still being answered";
    clock->Move(11s);
    EXPECT_TRUE(first.WaitUntilClosed());
    EXPECT_TRUE(second.WaitUntilClosed()) << "the second had waited 11 s since its accept";
    ASSERT_TRUE(Until([&] { return server->Connections().WaitingCount() == 0; }))
        << "the kept-alive connection is still open";
    Fetch(1);
    EXPECT_EQ(server->ConnectionCount(), 4u);
}

// A kept-alive connection may idle longer than the read limit. Its next request was timed from the
// last answer and cut as it came: the client, answered nothing on a kept connection, sent it again,
// and a request that changes something (a run's retire) was carried out twice. A silent connection
// accepted with it shows when the limit was looked at.
TEST_F(SampleServerConnectionTest, ARequestAfterAnIdleLongerThanTheReadLimitIsTimedFromItsFirstBytes) {
    auto clock = std::make_shared<TestClock>();
    const auto move = [&clock](std::chrono::seconds by) { clock->Move(by); };
    Restart([clock](SampleServerOptions& options) {
        options.requestReadLimit = 10s;
        options.keepAliveSeconds = 60;
        options.connectionClock = TestClock::Reader(clock);
    });
    RawConnection silent(server->Port(), nullptr);
    RawConnection kept(server->Port(), Tls());
    ASSERT_TRUE(kept.Connected());
    const std::string request = "GET /no/such/path HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_TRUE(kept.Send(request));
    ASSERT_FALSE(kept.ReadReply().empty());
    ASSERT_TRUE(Until([&] { return server->Connections().WaitingCount() == 2; }));
    move(5s);
    ASSERT_TRUE(kept.Send("GET /no/such/path HTTP/1.1\r\n"));
    move(6s);
    // 11 s since the silent one's accept and the kept one's answer, 6 s since its request began.
    ASSERT_TRUE(silent.WaitUntilClosed());
    EXPECT_FALSE(kept.ClosedByServer()) << "the request was cut 6 s after its first bytes";
    ASSERT_TRUE(kept.Send("Host: 127.0.0.1\r\n\r\n"));
    EXPECT_NE(kept.ReadReply().find("404"), std::string::npos);
}

// Header lines pushed without end were kept whole until the read limit: past the head's bound in
// bytes the connection is closed unanswered, whatever the head is made of; a head within it passes.
// The bound counts the head's own bytes: a head written a byte a TLS record was cut at 2,823 bytes.
TEST_F(SampleServerConnectionTest, AHeadPastItsBoundInBytesIsClosedUnansweredAndOneWithinItIsAnswered) {
    const std::string line = "X-Pad: " + std::string(1000, 'p') + "\r\n";
    std::string manyLines;
    while (manyLines.size() < (1u << 20)) {
        manyLines += line;
    }
    const std::string answeredHead = "GET /no/such/path HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    const struct {
        const char* what;
        std::string head;
        // The bytes of each TLS record the head is written in.
        std::size_t record;
        bool answered;
    } cases[] = {
        {"many header lines", "GET /no/such/path HTTP/1.1\r\nHost: 127.0.0.1\r\n" + manyLines + "\r\n", 16384,
         false},
        {"one long request line",
         "GET /" + std::string(1u << 20, 'a') + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 16384, false},
        {"one long header line",
         "GET /no/such/path HTTP/1.1\r\nX-Pad: " + std::string(1u << 20, 'p') + "\r\n\r\n", 16384, false},
        {"header lines within the bound", answeredHead + manyLines.substr(0, line.size() * 60) + "\r\n",
         16384, true},
        {"a head of 4 KB a byte a record", answeredHead + manyLines.substr(0, line.size() * 4) + "\r\n", 1,
         true},
        {"a head within the bound in 16-byte records",
         answeredHead + manyLines.substr(0, line.size() * 60) + "\r\n", 16, true},
        {"a head past the bound in 16-byte records",
         answeredHead + manyLines.substr(0, line.size() * 70) + "\r\n", 16, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection client(server->Port(), Tls());
        ASSERT_TRUE(client.Connected());
        // Sent in pieces, as a client that pushes its head does; the server may close in between.
        for (std::size_t at = 0; at < c.head.size(); at += c.record) {
            if (!client.Send(std::string_view(c.head).substr(at, c.record))) {
                break;
            }
        }
        const std::string reply = client.ReadToEnd();
        if (c.answered) {
            EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 404");
        } else {
            EXPECT_EQ(reply.substr(0, 12), "") << "answered " << reply.substr(0, 12);
        }
    }
    Fetch(1);
}

// Every key update a client asks for costs the server a key derivation and one of its own: a client
// sending nothing else held its front thread for as long as it liked, and a crowd of them the server's
// core, while a player waited. One that asks for more than a player's connection ever does is ended
// as one that sends too much is; a few leave the connection's requests answered.
TEST_F(SampleServerConnectionTest, AConnectionFloodingKeyUpdatesIsEndedAndAFewLeaveItAnswered) {
    const struct {
        const char* what;
        int updates;
        bool answered;
    } cases[] = {
        {"a few", 4, true},
        {"a flood", 100000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection client(server->Port(), Tls());
        ASSERT_TRUE(client.Connected());
        int sent = 0;
        std::thread flood([&] {
            while (sent < c.updates && client.UpdateKeys()) {
                ++sent;
            }
        });
        Fetch(3);
        flood.join();
        if (c.answered) {
            EXPECT_EQ(sent, c.updates);
            ASSERT_TRUE(client.Send("GET /no/such/path HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
            EXPECT_TRUE(client.ReadReply().starts_with("HTTP/1.1 404"));
        } else {
            EXPECT_LT(sent, c.updates) << "the server took every one";
            EXPECT_TRUE(client.WaitUntilClosed());
        }
    }
    Fetch(1);
}

// httplib reads a chunk's size line, the line end after a chunk and the line after the last chunk
// each to its line feed, however long: one sent without end grew the server for as long as it came.
// Past a few dozen bytes such a line is refused and the connection closed, the read limit far off.
TEST_F(SampleServerConnectionTest, AChunkedBodysFramingLineWithoutEndIsRefusedAtOnce) {
    Restart([](SampleServerOptions& options) { options.requestReadLimit = 60s; });
    const std::string head =
        "POST /user/create HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Transfer-Encoding: chunked\r\n\r\n";
    const struct {
        const char* what;
        std::string framing;
    } cases[] = {
        {"a chunk's size", std::string(4096, '1')},
        {"the line end after a chunk", "1\r\n{" + std::string(4096, ' ')},
        {"the line after the last chunk", "2\r\n{}\r\n0\r\n" + std::string(4096, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection client(server->Port(), Tls());
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(client.Send(head + c.framing));
        EXPECT_TRUE(client.WaitUntilClosed());
        EXPECT_EQ(client.Received().substr(0, 12), "HTTP/1.1 400") << client.Received();
    }
    // A body in short chunks, framed right, is read whole.
    RawConnection client(server->Port(), Tls());
    ASSERT_TRUE(client.Connected());
    ASSERT_TRUE(client.Send(head + "1\r\n{\r\n1;note=kept\r\n}\r\n0\r\n\r\n"));
    ASSERT_TRUE(Until([&] {
        client.ClosedByServer();
        return client.Received().find("\r\n\r\n") != std::string::npos;
    }));
    EXPECT_EQ(client.Received().substr(0, 12), "HTTP/1.1 200") << client.Received();
}

// A burst of fresh connections, one request each: a front thread took an error that one connection's
// TLS read left on its queue for the next connection's, and a request whose body had yet to come was
// closed unanswered, some in every burst. Clients that end without a TLS close leave such errors: the
// burst's own, once answered, and here some on purpose while the others wait amid their bodies.
TEST_F(SampleServerConnectionTest, EveryRequestOfABurstOfFreshConnectionsIsAnswered) {
    Restart([](SampleServerOptions& options) { options.requestReadLimit = 60s; });
    const auto head = [](bool body) {
        return std::string(body ? "POST" : "GET") + " /no/such/path HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
               (body ? "Content-Type: application/json\r\nContent-Length: 7\r\n" : "") + "\r\n";
    };
    const std::string body = "{\"a\":1}";
    SSL_CTX* const tls = Tls();
    constexpr int AT_ONCE = 40;
    for (int round = 0; round < 4; ++round) {
        for (const bool withBody : {false, true}) {
            SCOPED_TRACE(withBody ? "with bodies" : "without bodies");
            std::atomic<int> ready{0};
            std::atomic<int> answered{0};
            std::vector<std::thread> clients;
            for (int i = 0; i < AT_ONCE; ++i) {
                clients.emplace_back([&] {
                    ++ready;
                    while (ready < AT_ONCE) {
                        std::this_thread::yield();
                    }
                    RawConnection client(server->Port(), tls);
                    // The head and the body in records of their own, as a client writes them; the
                    // connection ends without a TLS close once its reply is read.
                    if (client.Connected() && client.Send(head(withBody)) &&
                        (!withBody || client.Send(body)) && client.ReadReply().starts_with("HTTP/1.1 ")) {
                        ++answered;
                    }
                });
            }
            for (auto& thread : clients) {
                thread.join();
            }
            EXPECT_EQ(answered, AT_ONCE) << "round " << round;
        }
    }

    for (int round = 0; round < 4; ++round) {
        std::vector<std::unique_ptr<RawConnection>> waiting;
        for (int i = 0; i < 16; ++i) {
            auto& client = waiting.emplace_back(std::make_unique<RawConnection>(server->Port(), Tls()));
            ASSERT_TRUE(client->Connected());
            ASSERT_TRUE(client->Send(head(true) + body.substr(0, 2)));
        }
        ASSERT_TRUE(Until([&] { return server->Connections().OpenCount() == waiting.size(); }));
        for (int i = 0; i < 16; ++i) {
            RawConnection cut(server->Port(), Tls());
            ASSERT_TRUE(cut.Connected());
            ASSERT_TRUE(cut.Send(head(false)));
            ASSERT_TRUE(cut.ReadReply().starts_with("HTTP/1.1 "));
        }
        ASSERT_TRUE(Until([&] { return server->Connections().OpenCount() == waiting.size(); }));
        // Each byte comes in a record of its own: the front reads it and waits for the next.
        for (std::size_t at = 2; at < body.size(); ++at) {
            for (const auto& client : waiting) {
                client->Send(body.substr(at, 1));
            }
        }
        int answered = 0;
        for (const auto& client : waiting) {
            answered += client->ReadReply().starts_with("HTTP/1.1 ") ? 1 : 0;
        }
        EXPECT_EQ(answered, 16) << "round " << round;
    }
}

// A crowd from one address that reconnects and handshakes at once kept a player from another
// address waiting for every one of its handshakes: the front's threads took what came in its order.
// They take turns by address now, so the player's handshake comes before most of the crowd's.
TEST_F(SampleServerConnectionTest, ACrowdHandshakingAtOnceFromOneAddressLetsAClientFromAnotherTakeItsTurn) {
    Restart([](SampleServerOptions& options) { options.requestReadLimit = 60s; });
    // One client hello serves the whole crowd: the server does each handshake's work all the same.
    std::string hello;
    {
        SSL* first = SSL_new(Tls());
        BIO* out = BIO_new(BIO_s_mem());
        SSL_set_bio(first, BIO_new(BIO_s_mem()), out);
        ASSERT_EQ(SSL_connect(first), -1);
        char* bytes = nullptr;
        const long length = BIO_get_mem_data(out, &bytes);
        hello.assign(bytes, static_cast<std::size_t>(length));
        SSL_free(first);
    }
    ASSERT_FALSE(hello.empty());
    constexpr std::size_t CROWD = 400;
    std::vector<std::unique_ptr<RawConnection>> crowd;
    for (std::size_t i = 0; i < CROWD; ++i) {
        crowd.push_back(std::make_unique<RawConnection>(server->Port(), nullptr, "127.0.0.1"));
        ASSERT_TRUE(crowd.back()->Connected());
    }
    RawConnection player(server->Port(), nullptr, "127.0.0.2");
    ASSERT_TRUE(player.Connected());
    // Every connection is accepted before any hello comes: the crowd's all come at once, the
    // player's after them.
    ASSERT_TRUE(Until([&] { return server->Connections().OpenCount() == CROWD + 1; }));
    for (const auto& client : crowd) {
        ASSERT_TRUE(client->Send(hello));
    }
    SSL* playerTls = SSL_new(Tls());
    SSL_set_fd(playerTls, player.Socket());
    std::thread handshake([&] { SSL_connect(playerTls); });
    // The server's first answer to the player: how many of the crowd had theirs by then.
    pollfd answered{player.Socket(), POLLIN, 0};
    ASSERT_EQ(::poll(&answered, 1, 10000), 1);
    std::vector<pollfd> crowdAnswered;
    for (const auto& client : crowd) {
        crowdAnswered.push_back({client->Socket(), POLLIN, 0});
    }
    ::poll(crowdAnswered.data(), crowdAnswered.size(), 0);
    const auto before = std::count_if(crowdAnswered.begin(), crowdAnswered.end(),
                                      [](const pollfd& client) { return (client.revents & POLLIN) != 0; });
    handshake.join();
    EXPECT_LT(before, static_cast<std::ptrdiff_t>(CROWD / 2))
        << "the player waited for the crowd's handshakes";
    // The player's request is then answered as any.
    const std::string request = "GET /no/such/path HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(SSL_write(playerTls, request.data(), static_cast<int>(request.size())),
              static_cast<int>(request.size()));
    std::string reply(64, '\0');
    const int got = SSL_read(playerTls, reply.data(), static_cast<int>(reply.size()));
    EXPECT_TRUE(got > 0 && reply.starts_with("HTTP/1.1 404")) << reply;
    SSL_free(playerTls);
}

// The server's resident memory, in bytes.
std::size_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::stoul(line.substr(6)) * 1024;
        }
    }
    return 0;
}

// Each reply was held whole until its client took it: readers of the largest package that took its
// bytes slowly held a copy of it each, and the memory stayed after they left. The front sends a
// package from its file a piece at a time as the reader takes it.
TEST_F(SampleServerConnectionTest, SlowReadersOfTheLargestPackageHoldAPieceOfItEachAndLeaveNothingBehind) {
    Restart([](SampleServerOptions& options) {
        options.contentFolder = PlatformTests::TestFolders::SampleContent();
        options.requestReadLimit = 60s;
    });
    const auto [largest, request] = LargestPackage();
    ASSERT_FALSE(largest.empty());
    const std::size_t size = std::filesystem::file_size(largest);

    const std::size_t before = ResidentBytes();
    constexpr int READERS = 20;
    {
        std::vector<std::unique_ptr<RawConnection>> readers;
        for (int i = 0; i < READERS; ++i) {
            auto& reader =
                readers.emplace_back(std::make_unique<RawConnection>(server->Port(), Tls(), nullptr, 16384));
            ASSERT_TRUE(reader->Connected());
            ASSERT_TRUE(reader->Send(request));
        }
        // Each is being answered and takes nothing past its reply's head.
        for (const auto& reader : readers) {
            const std::string head = reader->ReadHead();
            ASSERT_TRUE(head.starts_with("HTTP/1.1 200")) << head;
            EXPECT_NE(head.find("Content-Length: " + std::to_string(size) + "\r\n"), std::string::npos)
                << head;
        }
        const std::size_t during = ResidentBytes();
        EXPECT_LT(during, before + size) << "the readers held " << (during - before) / 1024
                                         << " KiB, the package is " << size / 1024 << " KiB";
    }
    // Gone with its readers.
    ASSERT_TRUE(Until([&] { return server->Connections().OpenCount() == 0; }));
    const std::size_t after = ResidentBytes();
    EXPECT_LT(after, before + size / 2) << "kept " << (after - before) / 1024 << " KiB";

    // A reader that takes it all gets the whole package, and its connection carries the next request.
    RawConnection whole(server->Port(), Tls());
    ASSERT_TRUE(whole.Send(request));
    const std::string reply = whole.ReadReply();
    const std::string bytes = Contents(largest);
    ASSERT_GT(reply.size(), bytes.size());
    EXPECT_TRUE(reply.ends_with(bytes));
    ASSERT_TRUE(whole.Send("GET /no/such/path HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    EXPECT_TRUE(whole.ReadReply().starts_with("HTTP/1.1 404"));
}

// What the connection's kernel holds for it that it has not read yet.
int Held(const RawConnection& connection) {
    int held = 0;
    ::ioctl(connection.Socket(), FIONREAD, &held);
    return held;
}

// A package's reader may take none of it for the take limit, counted from what it took: a count from
// the server's last write, which stops once the kernel holds all it may for the reader, cut a reader
// taking the largest package steadily but slower than its buffers drain, and one that took a piece of
// it late and waited. Its whole answer may take no longer than its bytes at the slowest pace a
// player's connection has: a reader that takes a piece every 4 s renews the take limit every time,
// and held its connection for as long as it liked. The time is the test's: a reader at 128 KiB/s
// takes the package in some 85 s of it. Beside each, one that takes nothing past its reply's head is
// kept until just before the take limit and closed just after.
TEST_F(SampleServerConnectionTest, APackagesReaderIsClosedAtTheTakeLimitOrOnceItsAnswerTakesTooLong) {
    using Duration = std::chrono::steady_clock::duration;
    constexpr std::size_t KIB = 1024;
    const struct {
        const char* what;
        // It takes first bytes, then nothing for pause, then the rest a piece at a time, the clock
        // moving by every after each.
        std::size_t first;
        std::chrono::milliseconds pause;
        std::size_t piece;
        std::chrono::milliseconds every;
        // It takes the whole package; else it is kept until just before its answer's limit and
        // closed just after.
        bool whole;
    } cases[] = {
        {"128 KiB/s in a piece every 1/8 s", 0, 0ms, 16 * KIB, 125ms, true},
        {"128 KiB/s in a piece every 2 s", 0, 0ms, 256 * KIB, 2s, true},
        // The server may write nothing for a while after the pause: what it holds for the reader
        // drains before it takes more. The reader's kernel tells it took something only once a good
        // part of its buffer is free: it takes a piece that frees it at once.
        {"1 MiB, nothing for just under the limit, then 128 KiB/s", 1024 * KIB, 4900ms, 128 * KIB, 1s, true},
        // One that takes its first piece within the limit is never cut, though its kernel tells the
        // server what it took only once a good part of its window is free again, pieces later.
        {"1 MiB, nothing for 4.98 s, then 128 KiB/s in small pieces", 1024 * KIB, 4980ms, 8 * KIB, 62ms,
         true},
        {"128 KiB every 4 s", 0, 0ms, 128 * KIB, 4s, false},
    };
    auto clock = std::make_shared<TestClock>();
    Restart([clock](SampleServerOptions& options) {
        options.contentFolder = PlatformTests::TestFolders::SampleContent();
        options.requestReadLimit = 60s;
        options.connectionClock = TestClock::Reader(clock);
    });
    const auto [largest, request] = LargestPackage();
    ASSERT_FALSE(largest.empty());
    const std::string bytes = Contents(largest);
    // Until the server has looked at its connections on the clock as it stands: one look may have
    // begun before it moved.
    const auto looked = [&] {
        const std::uint64_t before = server->Connections().Looks();
        return Until([&] { return server->Connections().Looks() >= before + 2; });
    };
    // A reader through a small receive buffer, answered as far as its reply's head.
    std::size_t headBytes = 0;
    const auto reader = [&] {
        auto connection = std::make_unique<RawConnection>(server->Port(), Tls(), nullptr, 65536);
        EXPECT_TRUE(connection->Connected() && connection->Send(request));
        const std::string head = connection->ReadHead();
        EXPECT_TRUE(head.starts_with("HTTP/1.1 200")) << head;
        headBytes = head.size();
        return connection;
    };
    // Until the reader's kernel holds as much of the answer as before the server's last looks: its
    // buffers are full, and the server has seen all it took.
    const auto filled = [&](const RawConnection& connection) {
        return Until([&] {
            const int before = Held(connection);
            return looked() && before > 0 && Held(connection) == before;
        });
    };
    // Takes up to count more bytes of the body; false once the server closed.
    const auto take = [](RawConnection& connection, std::string& body, std::size_t count) {
        for (const std::size_t end = body.size() + count; body.size() < end;) {
            const std::string piece = connection.ReadSome(std::min<std::size_t>(16 * KIB, end - body.size()));
            if (piece.empty()) {
                return false;
            }
            body += piece;
        }
        return true;
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Until([&] { return server->Connections().OpenCount() == 0; }));
        auto taking = reader();
        const auto idle = reader();
        ASSERT_TRUE(filled(*idle));
        // Where the clock, counted from the answers' first bytes, stops to look how many of the
        // readers the server keeps.
        struct Point {
            Duration at;
            std::size_t kept;
            const char* what;
        };
        // The take limit is 5 s; a take is told once a good part of the reader's window is free, of
        // a kernel that holds up to twice its window, and a 64 KiB receive buffer's window is at most
        // 128 KiB: twice that is 2 s at the slowest pace of 128 KiB/s.
        std::vector<Point> points{
            {4900ms, 2, "the idle reader just before the take limit"},
            {5100ms, 2, "the idle reader just after the take limit, a take of its not told yet"},
            {7100ms, 1, "the idle reader past the take limit and its window's time"}};
        if (!c.whole) {
            // Its bytes at 128 KiB/s, and the 5 s any answer has for its first bytes.
            const Duration limit = std::chrono::duration_cast<Duration>(
                5s +
                std::chrono::duration<double>(static_cast<double>(headBytes + bytes.size()) / (128 * KIB)));
            points.push_back({limit - 100ms, 1, "the reader just before its answer's limit"});
            points.push_back({limit + 100ms, 0, "the reader just after its answer's limit"});
        }
        std::size_t next = 0;
        Duration elapsed{};
        // Every move of the clock is looked at before it adds up to the take limit, as a server on
        // time would.
        Duration unlooked{};
        const auto move = [&](Duration by) {
            while (by > Duration{}) {
                const Duration step = next < points.size() ? std::min(by, points[next].at - elapsed) : by;
                if (unlooked + step > 4s) {
                    ASSERT_TRUE(looked());
                    unlooked = {};
                }
                clock->Move(step);
                elapsed += step;
                unlooked += step;
                by -= step;
                if (next < points.size() && elapsed == points[next].at) {
                    ASSERT_TRUE(looked());
                    unlooked = {};
                    EXPECT_EQ(server->Connections().LiveCount(), points[next].kept) << points[next].what;
                    ++next;
                }
            }
        };

        std::string body;
        if (c.first > 0) {
            ASSERT_TRUE(take(*taking, body, c.first));
            ASSERT_TRUE(looked());
            move(c.pause);
        }
        while (body.size() < bytes.size() && (c.whole || next < points.size()) &&
               take(*taking, body, std::min(c.piece, bytes.size() - body.size()))) {
            move(c.every);
        }
        EXPECT_EQ(next, points.size()) << "passed only " << next << " of the points";
        if (c.whole) {
            EXPECT_EQ(body.size(), bytes.size()) << "cut part-way";
            EXPECT_TRUE(body == bytes);
        } else {
            EXPECT_LT(body.size() + taking->ReadToEnd().size(), bytes.size()) << "the rest was sent";
        }
        // The idle one took nothing past what its buffers held since its head: the rest unsent.
        EXPECT_LT(idle->ReadToEnd().size(), bytes.size());
    }
}

// Past the room for open connections the one that waited longest was ended, whatever its address: a
// player's kept connection among an idle crowd from another address was cut with its request half
// sent. The room is made from the address that holds the most, and one address may hold at most its
// share. Every client on loopback shares one address, a player's among them: of an address, those
// that have sent nothing of a request are ended, never one whose request has begun to arrive.
TEST_F(SampleServerConnectionTest, ACrowdEndsOnlyItsOwnConnectionsThatSentNothing) {
    const struct {
        const char* what;
        std::size_t room;
        std::size_t perAddress;
        const char* player;
        // The connections left open once the crowd came: the crowd's and the player's.
        std::size_t open;
    } cases[] = {
        {"past the room", 16, 2048, "127.0.0.2", 16},
        {"past one address's share", 64, 8, "127.0.0.2", 9},
        {"past the room, the player among the crowd", 16, 2048, "127.0.0.1", 16},
        {"past one address's share, the player among the crowd", 64, 8, "127.0.0.1", 8},
    };
    const std::string head = "GET /no/such/path HTTP/1.1\r\n";
    const std::string rest = "Host: 127.0.0.1\r\n\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart([&c](SampleServerOptions& options) {
            options.maxConnections = c.room;
            options.maxConnectionsPerAddress = c.perAddress;
        });
        RawConnection player(server->Port(), Tls(), c.player);
        ASSERT_TRUE(player.Connected());
        ASSERT_TRUE(player.Send(head + rest));
        ASSERT_TRUE(player.ReadReply().starts_with("HTTP/1.1 404"));
        // Answered, it waits for its next request: the longest waiting of all once the crowd comes.
        ASSERT_TRUE(Until([&] { return server->Connections().WaitingCount() == 1; }));
        ASSERT_TRUE(player.Send(head));
        ASSERT_TRUE(Until([&] { return server->Connections().SilentCount() == 0; }));
        std::vector<std::unique_ptr<RawConnection>> crowd;
        for (std::size_t i = 0; i < c.room + 24; ++i) {
            crowd.push_back(std::make_unique<RawConnection>(server->Port(), nullptr, "127.0.0.1"));
            ASSERT_TRUE(crowd.back()->Connected());
        }
        ASSERT_TRUE(Until([&] { return server->ConnectionCount() == crowd.size() + 1; }));
        ASSERT_TRUE(Until([&] { return server->Connections().OpenCount() == c.open; }))
            << server->Connections().OpenCount();
        EXPECT_FALSE(player.ClosedByServer()) << "the player's request was cut half sent";
        ASSERT_TRUE(player.Send(rest));
        EXPECT_TRUE(player.ReadReply().starts_with("HTTP/1.1 404"));
        // The crowd's newest are the ones kept.
        EXPECT_FALSE(crowd.back()->ClosedByServer());
        EXPECT_TRUE(crowd.front()->WaitUntilClosed());
    }
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
