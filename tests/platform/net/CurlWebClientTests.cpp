/*
 * Runs CurlWebClient against real sockets on the loopback address and checks what callers get
 * back: replies, network errors, faults and cancellations. The fixture registers routes on a local
 * HTTP server, and Await pumps the manual context on the test thread until a task completes.
 * Server handlers run on other threads and share the released flag and slowFor with the test.
 * Separate small servers cover a kept connection that gets closed, a redirect to another origin,
 * and TLS.
 */
#include "platform/net/CurlWebClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "devtools/sampleserver/SelfSignedCertificate.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/net/Gzip.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/net/HeldPort.h"
#include "tests/support/net/LoopbackHttpServer.h"

namespace Platform::Net {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace std::chrono_literals;
using VRDA::DevTools::SampleServer::SelfSignedCertificate;
using VRDA::Tests::Support::LoopbackHttpServer;
using VRDA::Tests::Support::TempDirectory;

// The real curl layer against loopback servers. The test thread plays the main thread: it has a
// manual context, and every completion must arrive through it.
class CurlWebClientTest : public ::testing::Test {
protected:
    // The routes are registered before Start, so no request can meet a half-filled table. Handlers
    // that capture this run on the server's threads and touch only released and slowFor.
    void SetUp() override {
        auto& http = server.Server();
        // Reports the headers in the order of this list, not in the order they arrived, so a test
        // can compare the whole body. A listed header that was not sent, such as Expect, leaves no
        // trace in it.
        http.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            std::string seen;
            for (const char* name :
                 {"X-Client-App-Version", "X-Custom", "Content-Type", "Expect", "X-Other"}) {
                if (request.has_header(name)) {
                    seen += std::string(name) + "=" + request.get_header_value(name) + ";";
                }
            }
            response.set_header("X-Multi", "1");
            response.set_header("X-Multi", "2");
            response.set_header("Date", "Tue, 05 Nov 2019 08:30:00 GMT");
            response.set_content(seen, "text/plain");
        });
        // Answers with three fields split by bars: the content type, whether an Expect header
        // came, and the raw body last, so that the body may hold any bytes.
        http.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + "|" +
                                     (request.has_header("Expect") ? "expect" : "no-expect") + "|" +
                                     request.body,
                                 "application/octet-stream");
        });
        // The status comes from the path, so /status/404 answers 404. The pattern lets only digits
        // through to stoi.
        http.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("{\"error_code\":21003001}", "application/json");
        });
        http.Get("/gzip", [](const httplib::Request&, httplib::Response& response) {
            // The server compresses by itself when the request accepts gzip.
            response.set_content("{\"ok\":true}", "application/json");
        });
        http.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Waits until the test lets go (or 3 s at most), so a stopped server never waits long.
            const auto deadline = std::chrono::steady_clock::now() + slowFor;
            // Sleeps in short steps so that setting released frees the handler within about 5 ms.
            while (!released && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(5ms);
            }
            response.set_content("late", "text/plain");
        });
        // With no status given the redirect is a 302, which the cross-origin test below relies on.
        http.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/echo");
        });
        http.Post("/moved-keep", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/echo", 307);
        });
        http.Post("/moved-see-other", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/echo", 303);
        });
        http.Get("/file", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(300'000, 'z'), "application/octet-stream");
        });
        http.Get("/trickle", [this](const httplib::Request&, httplib::Response& response) {
            // 400 bytes at about 200 a second, a byte at a time.
            response.set_content_provider(400, "application/octet-stream",
                                          [this](size_t, size_t, httplib::DataSink& sink) {
                                              // At 5 ms a byte the 400 bytes take at least 2 s.
                                              // Returning false breaks the reply off, which lets a
                                              // finished test stop it early.
                                              std::this_thread::sleep_for(5ms);
                                              return !released && sink.write("t", 1);
                                          });
        });
        http.Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
            // A hostile server: chunks until the client hangs up (or 1 GiB, so a broken bound ends).
            response.set_chunked_content_provider("application/octet-stream",
                                                  [this](size_t offset, httplib::DataSink& sink) {
                                                      static const std::string chunk(64 * 1024, 'e');
                                                      if (released || offset > (1ull << 30)) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      // The write reports false once the client has hung
                                                      // up, and that ends the reply.
                                                      return sink.write(chunk.data(), chunk.size());
                                                  });
        });
        server.Start();
    }

    // Runs before the members are destroyed, so handlers still waiting are let go before the
    // server has to stop.
    void TearDown() override { released = true; }

    // Runs the context on the test thread, because completions are queued there and would
    // otherwise never be carried out. The check is an EXPECT, since an ASSERT cannot be used in a
    // function that returns a value. Tests that expect a fault wait by hand instead and look at
    // the task, as Result is for tasks that succeeded.
    template <class T>
    T Await(const Task<T>& task, std::chrono::milliseconds timeout = HANG_GUARD) {
        EXPECT_TRUE(context->RunUntil([&] { return task.IsCompleted(); }, timeout))
            << "the request never ended";
        return task.Result();
    }

    // Gives a request that a test can still adjust before Send, for fields that Get, Post and
    // Download take no argument for.
    WebRequest GetRequest(std::string path, std::chrono::milliseconds timeout = DefaultTimeout) {
        WebRequest request;
        request.url = server.Url(path);
        request.timeout = timeout;
        return request;
    }

    // The order of these members matters, as they are destroyed from last to first: the client
    // goes before the server, the server before the flags its handlers read, and the scope before
    // the context it installed.
    std::shared_ptr<ManualSynchronizationContext> context = ManualSynchronizationContext::Create();
    ScopedSynchronizationContext scope{context};
    std::atomic<bool> released{false};
    // Not atomic, so a test may set it only before it sends the request whose handler reads it.
    std::chrono::milliseconds slowFor{3000};
    LoopbackHttpServer server;
    CurlWebClient client;
};

// Tells whether the task failed with an E or a type derived from it. The task wraps its failure in
// an AggregateException, so two rethrows are needed: one to reach the wrapper and one to learn the
// type inside. A task that is still running or was canceled gives false, so the caller must first
// be sure that it has ended.
template <class E, class T>
bool FaultedWith(const Task<T>& task) {
    if (!task.IsFaulted()) {
        return false;
    }
    try {
        std::rethrow_exception(task.Exception());
    } catch (const AggregateException& aggregate) {
        try {
            std::rethrow_exception(aggregate.InnerException());
        } catch (const E&) {
            return true;
        } catch (...) {
        }
    }
    return false;
}

TEST_F(CurlWebClientTest, CompletesThroughTheCallersContextOnly) {
    Task<WebResponse> task = client.Get(server.Url("/echo"));
    const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
    // Waits without running anything: the completion may be queued here, but it must not take
    // effect until the test thread runs it.
    while (context->PendingCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(context->PendingCount(), 1u);
    EXPECT_FALSE(task.IsCompleted()) << "the I/O thread must not complete the task itself";
    // The one queued item is enough to complete the task.
    context->RunOne();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(CurlWebClientTest, SendsHeadersAndReadsStatusHeadersAndBody) {
    HttpHeaders headers{{"X-Client-App-Version", "2019.10.31.00"}, {"X-Custom", "c"}, {"X-Other", "o"}};
    const WebResponse response = Await(client.Get(server.Url("/echo"), headers));
    EXPECT_FALSE(response.isNetworkError);
    EXPECT_EQ(response.statusCode, 200);
    // The echo also looks for Content-Type and Expect, so this body shows as well that a GET sends
    // neither of them.
    EXPECT_EQ(response.body, "X-Client-App-Version=2019.10.31.00;X-Custom=c;X-Other=o;");
    ASSERT_TRUE(response.headers.has_value());
    // Asked for in lower case although the server sent "Date": header names are matched without
    // regard to case.
    EXPECT_EQ(response.headers->Get("date"), "Tue, 05 Nov 2019 08:30:00 GMT");
    std::vector<std::string> multi;
    // Goes through all the entries, because a header sent twice must be kept as two values in the
    // order sent, not joined or overwritten.
    for (const auto& [name, value] : *response.headers) {
        if (name == "X-Multi") {
            multi.push_back(value);
        }
    }
    EXPECT_EQ(multi, (std::vector<std::string>{"1", "2"}));
}

TEST_F(CurlWebClientTest, PostsTheRawBodyBytes) {
    // The explicit length carries the zero byte into the body; built from a plain C string it
    // would end there.
    const std::string body("{\"name\":\"\xe5\x90\x8d\"}\0\xff", 15);
    const WebResponse response = Await(client.Post(server.Url("/echo"), body));
    // A POST without a content type of its own goes out as application/octet-stream; the next
    // request shows that the caller's type replaces it.
    EXPECT_EQ(response.body, "application/octet-stream|no-expect|" + body);

    const WebResponse typed =
        Await(client.Post(server.Url("/echo"), "{}", HttpHeaders{{"Content-Type", "application/json"}}));
    EXPECT_EQ(typed.body, "application/json|no-expect|{}");
}

TEST_F(CurlWebClientTest, HttpErrorsAreRepliesNotNetworkErrors) {
    // Any status the server sends is a reply, and IsHttpError starts at 400: 304 is not an error,
    // 400 is. 204 and 304 are in the list because HTTP gives them no body, and they must still end
    // normally.
    for (int status : {200, 204, 304, 400, 401, 404, 426, 500, 503}) {
        const WebResponse response = Await(client.Get(server.Url("/status/" + std::to_string(status))));
        EXPECT_FALSE(response.isNetworkError) << status;
        EXPECT_EQ(response.statusCode, status);
        EXPECT_EQ(response.IsHttpError(), status >= 400) << status;
        EXPECT_TRUE(response.headers.has_value()) << status;
    }
}

TEST_F(CurlWebClientTest, GzipBodiesArriveAsSent) {
    const WebResponse response =
        Await(client.Get(server.Url("/gzip"), HttpHeaders{{"Accept-Encoding", "gzip"}}));
    // The client hands on the compressed bytes untouched, even though it asked for gzip; unpacking
    // them is up to the caller.
    ASSERT_TRUE(Gzip::HasMagic(response.body));
    EXPECT_EQ(Gzip::Inflate(response.body), "{\"ok\":true}");
}

TEST_F(CurlWebClientTest, ASlowReplyWithinTheTimeOutArrives) {
    // Set before the request goes out, as the handler reads it on another thread. 150 ms is long
    // enough to be a real wait and far below the 3000 ms time-out.
    slowFor = 150ms;
    const WebResponse response = Await(client.Send(GetRequest("/slow", 3000ms)));
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, "late");
}

TEST_F(CurlWebClientTest, AStalledServerEndsAsANetworkErrorAtTheTimeOut) {
    const auto started = std::chrono::steady_clock::now();
    const WebResponse response = Await(client.Send(GetRequest("/slow", 300ms)));
    const auto elapsed = std::chrono::steady_clock::now() - started;
    // A network error has no reply behind it, so the status is 0, there are no headers, and it
    // does not count as an HTTP error either.
    EXPECT_TRUE(response.isNetworkError);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_FALSE(response.headers.has_value());
    EXPECT_FALSE(response.IsHttpError());
    // The lower bound leaves 50 ms of slack under the 300 ms time-out. The upper one stays below
    // the 3 s the handler waits, so it was the client that gave up and not the server that
    // answered.
    EXPECT_GE(elapsed, 250ms);
    EXPECT_LT(elapsed, 2500ms);
}

// A reply slower than the request's floor for the stall time-out ends as a network error, however
// steadily its bytes come; under a lower floor the same reply arrives whole.
TEST_F(CurlWebClientTest, AReplyBelowTheSpeedFloorForTheStallTimeOutEndsAsANetworkError) {
    struct Case {
        std::uint64_t floor;
        bool arrives;
    };
    // The reply comes at no more than 200 bytes a second, which is above a floor of 1 and below a
    // floor of 1024, so only the floor decides the outcome.
    for (const Case c : {Case{1, true}, Case{1024, false}}) {
        SCOPED_TRACE(c.floor);
        WebRequest request = GetRequest("/trickle");
        request.stallTimeout = 1000ms;
        request.minBytesPerSecond = c.floor;
        const auto started = std::chrono::steady_clock::now();
        const WebResponse response = Await(client.Send(std::move(request)));
        const auto elapsed = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(response.isNetworkError, !c.arrives) << response.error;
        if (c.arrives) {
            EXPECT_EQ(response.body, std::string(400, 't'));
        } else {
            // The error text names the floor, which tells this ending apart from other network
            // errors.
            EXPECT_NE(response.error.find("1024"), std::string::npos) << response.error;
            EXPECT_LT(elapsed, 1900ms) << "the whole reply takes 2 s";
        }
    }
    // A floor of zero is refused as a bad argument. The task has already faulted when Send
    // returns, so there is nothing to wait for.
    WebRequest none = GetRequest("/echo");
    none.minBytesPerSecond = 0;
    EXPECT_TRUE(FaultedWith<ArgumentException>(client.Send(std::move(none))));
}

TEST_F(CurlWebClientTest, ARefusedConnectionIsANetworkError) {
    // Bound and never listened on, the port refuses every connection, and while it is held no other
    // program can start listening there.
    const VRDA::Tests::Support::HeldPort refusing;
    const WebResponse response =
        Await(client.Get("http://127.0.0.1:" + std::to_string(refusing.Port()) + "/x"));
    EXPECT_TRUE(response.isNetworkError);
    EXPECT_FALSE(response.error.empty());
}

// A server that keeps its first connection alive after the first reply, then closes it when the
// next request arrives on it unanswered, as a server whose idle time ran out as the request went
// out; every later connection is answered. Counts the connections it took.
class ClosingKeptConnectionServer {
public:
    ClosingKeptConnectionServer() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one; getsockname reads back which
        // one it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 4);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Started last, when the socket is listening and the port is known, as Serve uses the
        // listener at once.
        m_thread = std::thread([this] { Serve(); });
    }
    // The shutdown makes a blocked accept fail, which ends the loop in Serve, and only then can
    // join return. A thread still joinable at its destruction would end the program.
    ~ClosingKeptConnectionServer() {
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    int Connections() const { return m_connections; }

private:
    // Reads a byte at a time up to the blank line that ends the head, so nothing of a following
    // request is swallowed. No body is read, so it suits requests without one. It gives false when
    // the peer closes or the read fails.
    static bool ReadRequest(int connection) {
        std::string head;
        char c = 0;
        while (head.find("\r\n\r\n") == std::string::npos) {
            if (::recv(connection, &c, 1, 0) != 1) {
                return false;
            }
            head += c;
        }
        return true;
    }
    // The length tells the client where the reply ends while the connection stays open.
    // MSG_NOSIGNAL keeps a client that has gone from ending the test process with SIGPIPE.
    static void Reply(int connection, const std::string& body) {
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                  "\r\nConnection: keep-alive\r\n\r\n" + body;
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
    // Serves one connection at a time: the second is accepted only after the first has been
    // closed.
    void Serve() {
        for (;;) {
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0) {
                return;
            }
            // Numbered from 1 as accepted, and the number goes into the body, so a test can tell
            // which connection answered.
            const int number = ++m_connections;
            // The first connection is answered once and kept; later ones are answered once and closed.
            if (ReadRequest(connection)) {
                Reply(connection, "reply " + std::to_string(number));
                if (number == 1) {
                    // Waits for the second request and then drops it: the connection is closed
                    // below without a reply.
                    ReadRequest(connection);
                }
            }
            ::close(connection);
        }
    }

    int m_listener = -1;
    int m_port = 0;
    // Atomic because the serving thread counts while the test thread reads.
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

TEST_F(CurlWebClientTest, ARequestOnAKeptConnectionTheServerClosedGoesAgainOnANewOne) {
    ClosingKeptConnectionServer closing;
    const WebResponse first = Await(client.Get(closing.Url("/a")));
    ASSERT_FALSE(first.isNetworkError) << first.error;
    EXPECT_EQ(first.body, "reply 1");

    // Sent on the kept connection, which the server closes unanswered. The client has to repeat it
    // on a fresh connection by itself, so the caller sees "reply 2" and no error.
    const WebResponse second = Await(client.Get(closing.Url("/b")));
    ASSERT_FALSE(second.isNetworkError) << second.error;
    EXPECT_EQ(second.body, "reply 2");
    // Exactly two: with more, the first connection was not reused and the case was never tested.
    EXPECT_EQ(closing.Connections(), 2);
}

TEST_F(CurlWebClientTest, FollowsRedirectsOnTheSameOriginOnly) {
    const WebResponse followed = Await(client.Get(server.Url("/moved")));
    EXPECT_EQ(followed.statusCode, 200);
    // The reply keeps the address that was asked for, not the one the redirect led to.
    EXPECT_EQ(followed.url, server.Url("/moved"));

    const WebResponse kept = Await(client.Post(server.Url("/moved-keep"), "body"));
    EXPECT_EQ(kept.body, "application/octet-stream|no-expect|body") << "307 repeats the POST";
    const WebResponse seeOther = Await(client.Post(server.Url("/moved-see-other"), "body"));
    EXPECT_EQ(seeOther.statusCode, 200);
    // The GET echo lists only the headers it knows, so the empty body shows that the content type
    // was dropped along with the POST body.
    EXPECT_EQ(seeOther.body, "") << "303 turns into a GET";

    // A second server on the same host has another port, and that alone makes it another origin.
    LoopbackHttpServer elsewhere;
    const std::string target = server.Url("/echo");
    elsewhere.Server().Get("/away", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(target);
    });
    elsewhere.Start();
    const WebResponse notFollowed = Await(client.Get(elsewhere.Url("/away")));
    // The redirect itself is handed back with its Location, so the caller can decide what to do
    // with it.
    EXPECT_EQ(notFollowed.statusCode, 302);
    EXPECT_EQ(notFollowed.headers->Get("Location"), target);
}

TEST_F(CurlWebClientTest, DownloadsToAFileOnlyOnSuccess) {
    TempDirectory directory;
    const WebResponse done = Await(client.Download(server.Url("/file"), directory / "package.bin"));
    EXPECT_EQ(done.statusCode, 200);
    // The bytes went to the file, so the body in memory stays empty.
    EXPECT_TRUE(done.body.empty());
    std::ifstream file(directory / "package.bin", std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(content.str(), std::string(300'000, 'z'));

    const WebResponse missing = Await(client.Download(server.Url("/status/404"), directory / "missing.bin"));
    EXPECT_EQ(missing.statusCode, 404);
    // An error reply must not end up under the package's name, nor leave the ".part" file that a
    // download is first written to.
    EXPECT_FALSE(std::filesystem::exists(directory / "missing.bin"));
    EXPECT_FALSE(std::filesystem::exists(directory / "missing.bin.part"));

    // A scratch file of the caller's own is written where it is, and still goes when the reply fails.
    for (const char* path : {"/file", "/status/404"}) {
        WebRequest scratch = GetRequest(path);
        scratch.downloadPath = directory / "scratch.part";
        // Writes straight to downloadPath, with no ".part" file and no rename at the end.
        scratch.downloadInPlace = true;
        const WebResponse reply = Await(client.Send(scratch));
        if (reply.statusCode == 200) {
            EXPECT_EQ(std::filesystem::file_size(directory / "scratch.part"), 300'000u);
        } else {
            EXPECT_FALSE(std::filesystem::exists(directory / "scratch.part")) << path;
        }
    }

    // The folders do not exist, so the file cannot be opened. That is a local fault and not a
    // network error, so the task faults with IOException instead of giving a reply.
    const Task<WebResponse> unwritable =
        client.Download(server.Url("/file"), directory / "no" / "such" / "dir.bin");
    context->RunUntil([&] { return unwritable.IsCompleted(); }, HANG_GUARD);
    EXPECT_TRUE(FaultedWith<IOException>(unwritable));
}

// A FIFO put at a download's file would hold its open until a reader came, and a link would have it
// written wherever the link leads: what stands there is moved aside and the download goes on.
TEST_F(CurlWebClientTest, ADownloadNeitherWaitsOnNorWritesThroughWhatStandsAtItsFile) {
    TempDirectory directory;
    TempDirectory elsewhere;
    // The file a link would lead to. It lies in a second directory, so the download has no
    // business there, and its content is checked at the end.
    const auto target = elsewhere / "data.bin";
    std::ofstream(target) << "the player's";
    const struct {
        const char* name;
        bool inPlace;
        std::function<void(const std::filesystem::path&)> put;
    } cases[] = {
        {"a FIFO at the part file", false, [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a FIFO at an in-place file", true,
         [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a link at the part file", false,
         [&](const auto& at) { std::filesystem::create_symlink(target, at); }},
        {"a link at an in-place file", true,
         [&](const auto& at) { std::filesystem::create_symlink(target, at); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = directory / (std::string(c.inPlace ? "inplace" : "staged") + ".bin");
        WebRequest request = GetRequest("/file");
        request.downloadPath = path;
        request.downloadInPlace = c.inPlace;
        // Puts the obstacle where the client will open its file: inplace.bin itself, or
        // staged.bin.part when the download is staged.
        c.put(c.inPlace ? path : std::filesystem::path(path.string() + ".part"));
        const WebResponse reply = Await(client.Send(request));
        ASSERT_EQ(reply.statusCode, 200);
        // symlink_status does not follow links, so a link left in place would be seen as a link
        // even if it led to a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        EXPECT_EQ(std::filesystem::file_size(path), 300'000u);
        // The cases share two file names, so the result must go before the next obstacle can be
        // put there.
        std::filesystem::remove(path);
    }
    // Both link cases point at this file; its old content shows that neither download was written
    // through the link.
    std::ifstream kept(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the player's");
}

TEST_F(CurlWebClientTest, AReplyPastItsBoundIsANetworkErrorAndTheClientGoesOn) {
    auto options = [](std::uint64_t reply, std::uint64_t download) {
        CurlWebClient::Options bounds;
        bounds.maxReplyBytes = reply;
        bounds.maxDownloadBytes = download;
        return bounds;
    };
    // Two separate bounds: 262144 bytes for a reply held in memory and 100,000 for a download to a
    // file.
    CurlWebClient bounded(options(256 * 1024, 100'000));
    const WebResponse endless = Await(bounded.Get(server.Url("/endless")));
    EXPECT_TRUE(endless.isNetworkError);
    EXPECT_TRUE(endless.body.empty());
    // The error names the bound in bytes, 256 * 1024 = 262144.
    EXPECT_NE(endless.error.find("262144"), std::string::npos) << endless.error;

    // Announced by its length and refused before the body comes.
    CurlWebClient tight(options(1000, 1000));
    const WebResponse announced = Await(tight.Get(server.Url("/file")));
    EXPECT_TRUE(announced.isNetworkError);

    TempDirectory directory;
    // The same 300,000 bytes, now against the download bound of 100,000.
    const WebResponse download = Await(bounded.Download(server.Url("/file"), directory / "big.bin"));
    EXPECT_TRUE(download.isNetworkError) << "300 kB is over the download setting";
    WebRequest declared = GetRequest("/endless");
    declared.downloadPath = directory / "declared.bin";
    // Sent through the fixture's client, which has its default options, so it is the request's own
    // bound of 50,000 that stops the endless reply.
    declared.maxBodyBytes = 50'000;
    const WebResponse endlessDownload = Await(client.Send(declared));
    EXPECT_TRUE(endlessDownload.isNetworkError) << "the announced size bounds the download";
    // Covers both failed downloads at once, as they share this directory.
    EXPECT_TRUE(std::filesystem::is_empty(directory.Path())) << "no file and no part file remain";

    const WebResponse after = Await(bounded.Get(server.Url("/echo")));
    EXPECT_EQ(after.statusCode, 200);
    WebRequest withinItsOwnBound = GetRequest("/file");
    // A request's own bound takes the place of the client's, upward as well: the client stops at
    // 1000 bytes, yet exactly 300,000 arrive. A body just as long as the bound is still accepted.
    withinItsOwnBound.maxBodyBytes = 300'000;
    EXPECT_EQ(Await(tight.Send(withinItsOwnBound)).body.size(), 300'000u);
}

// A context that cannot take work: handing a reply back through it throws on the I/O thread.
class RefusingContext final : public SynchronizationContext {
public:
    void Post(UniqueFunction<void()>) override { throw std::runtime_error("queue closed"); }
};

TEST_F(CurlWebClientTest, AFailureOnTheIoThreadNeverEndsTheClient) {
    {
        // Only this request is sent under the refusing context; the braces give the fixture's
        // context back before the next one.
        ScopedSynchronizationContext refusing(std::make_shared<RefusingContext>());
        const auto lost = client.Get(server.Url("/echo"));
        static_cast<void>(lost);
    }
    // Leaves the I/O thread time to get the reply and run into the throwing Post. The lost task
    // cannot be waited for, as nothing can complete it through that context.
    std::this_thread::sleep_for(100ms);
    // The same client must still answer, which shows that its I/O thread outlived the exception.
    const WebResponse after = Await(client.Get(server.Url("/echo")));
    EXPECT_EQ(after.statusCode, 200);
}

TEST_F(CurlWebClientTest, NeverLogsCredentialValues) {
    Log::ScopedCapture capture;
    HttpHeaders headers{{"X-User-Id", "user-77"},
                        {"X-Auth-Key", "auth-key-secret"},
                        {"X-Request-Signature", "signature-secret"},
                        {"Authorization", "Basic basic-secret"}};
    Await(client.Get(server.Url("/echo"), headers));
    // The user id must appear, or the capture caught no headers and the checks below would pass
    // without proving anything.
    EXPECT_TRUE(capture.Contains("user-77"));
    for (const char* secret : {"auth-key-secret", "signature-secret", "basic-secret"}) {
        EXPECT_FALSE(capture.Contains(secret)) << secret;
    }
}

TEST_F(CurlWebClientTest, RefusesHeaderInjectionAndBadRequests) {
    // Sent as it is, the line break would end the header and turn the rest of the value into a
    // header of its own.
    const auto injected = client.Get(server.Url("/echo"), HttpHeaders{{"X-Custom", "a\r\nX-Evil: 1"}});
    EXPECT_TRUE(FaultedWith<ArgumentException>(injected));
    const auto badName = client.Get(server.Url("/echo"), HttpHeaders{{"Bad Name", "x"}});
    EXPECT_TRUE(FaultedWith<ArgumentException>(badName));

    // curl itself can read file addresses, so the client has to refuse the scheme, or a request
    // could return a local file.
    const auto otherScheme = client.Get("file:///etc/passwd");
    context->RunUntil([&] { return otherScheme.IsCompleted(); }, HANG_GUARD);
    EXPECT_TRUE(FaultedWith<ArgumentException>(otherScheme));
}

TEST_F(CurlWebClientTest, DestroyingTheClientCancelsWhatIsUnderWay) {
    // Declared outside the block so that it outlives the client and can be looked at afterwards.
    Task<WebResponse> task;
    {
        CurlWebClient shortLived;
        task = shortLived.Get(server.Url("/slow"));
        // Lets the request get under way; the handler holds its answer for up to 3 s, so it cannot
        // have finished by itself.
        std::this_thread::sleep_for(50ms);
    }
    // The cancellation may be waiting in the context, so what is queued is run before the task is
    // checked.
    context->RunUntilIdle();
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(CurlWebClientTest, ClosingCancelsWhatIsUnderWayAndEverythingSentLater) {
    CurlWebClient closing;
    const auto underWay = closing.Get(server.Url("/slow"));
    std::this_thread::sleep_for(50ms);
    closing.Close();
    // Closed means ended: the awaiter's continuation is queued already, before anything else runs.
    EXPECT_TRUE(underWay.IsCanceled());
    // A closed client gives back a task that is canceled already, without contacting the server.
    EXPECT_TRUE(closing.Get(server.Url("/slow")).IsCanceled());
    // Closing twice must do no harm; the destructor runs on the closed client after this as well.
    closing.Close();
}

// Stands apart from the fixture because its server needs a certificate, so it sets up a context
// and an await of its own. The same server is asked three times, and only the trust settings of
// the client change.
TEST(CurlWebClientTlsTest, VerifiesThePeer) {
    auto context = ManualSynchronizationContext::Create();
    ScopedSynchronizationContext scope(context);
    TempDirectory directory;
    // Signed by itself, so no system store knows it, and naming its file as the CA is enough to
    // accept it.
    const auto certificate = SelfSignedCertificate::Create(directory.Path());
    LoopbackHttpServer server(certificate);
    server.Server().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hello", "text/plain");
    });
    server.Start();
    auto await = [&](const Task<WebResponse>& task) {
        EXPECT_TRUE(context->RunUntil([&] { return task.IsCompleted(); }, HANG_GUARD));
        return task.Result();
    };

    CurlWebClient systemTrust;
    const WebResponse refused = await(systemTrust.Get(server.Url("/hello")));
    EXPECT_TRUE(refused.isNetworkError) << "a certificate nobody vouches for must not pass";

    // The first field of Options is the CA file; the other options keep their defaults.
    CurlWebClient trusting(CurlWebClient::Options{certificate.certificateFile.string()});
    const WebResponse accepted = await(trusting.Get(server.Url("/hello")));
    EXPECT_FALSE(accepted.isNetworkError) << accepted.error;
    EXPECT_EQ(accepted.body, "hello");

    // The process-wide client takes its CA file from the settings; without one it keeps the system's.
    const auto settingsFile = directory.Path() / "settings.toml";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // Settings reads it.
    std::ofstream(settingsFile) << "[server]\nca_file = \"" << certificate.certificateFile.string() << "\"\n";
    // The second path does not exist, and that has to be accepted: the setting still comes from
    // the first.
    const Settings configured({settingsFile, directory.Path() / "none.toml"});
    CurlWebClient fromSettings(CurlWebClient::Options::FromSettings(configured));
    const WebResponse viaSettings = await(fromSettings.Get(server.Url("/hello")));
    EXPECT_FALSE(viaSettings.isNetworkError) << viaSettings.error;
    // With neither file there, no CA file is set, which leaves the system's own trust in force.
    const Settings unconfigured({directory.Path() / "none.toml", directory.Path() / "none.toml"});
    EXPECT_FALSE(CurlWebClient::Options::FromSettings(unconfigured).caFile.has_value());
}

}  // namespace
}  // namespace Platform::Net
