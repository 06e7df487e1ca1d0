#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>

#include "devtools/sampleserver/ConnectionTracker.h"
#include "devtools/sampleserver/ContentCatalog.h"
#include "devtools/sampleserver/FaultInjector.h"
#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/RequestLog.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/SelfSignedCertificate.h"
#include "devtools/sampleserver/ServerClock.h"
#include "platform/core/Exceptions.h"

namespace httplib {
class Request;
class Response;
}  // namespace httplib

namespace VRDA::DevTools::SampleServer {

class ConnectionFront;
struct ClientConnection;
class FrontedServer;

struct SampleServerOptions {
    // The players' state and the server's certificate go here.
    std::filesystem::path stateFolder;
    // The sample world: master.db and resource.db as the build makes them.
    std::filesystem::path worldFolder;
    // The package lists the build packs (<identity>/Android/<version>/); empty serves no content.
    std::filesystem::path contentFolder;
    // The same constant and credentials as the client's settings file.
    std::string signingSalt;
    std::string webUser;
    std::string webPassword;
    // New players start with the tutorial episode read.
    bool tutorialRead = false;
    // 0 takes any free port.
    int port = 0;
    // With port 0: the port is kept in the state folder, and a later start on the same state binds
    // it again (a client that stored this server's address finds it there). When that port is
    // taken, Start throws KeptPortTakenException.
    bool keepPort = false;
    // Larger request bodies are refused (413), counted after any content encoding is undone.
    std::size_t maxBodyBytes = 1u << 20;
    // How long a kept-alive connection may wait idle for its next request, in whole seconds.
    int keepAliveSeconds = 1;
    // How long a connection may take to bring a request whole (its handshake, its head and its
    // body), counted from its accept or from its last answer: the time a whole head waited for a
    // worker counts too.
    std::chrono::milliseconds requestReadLimit{6000};
    // How many requests are answered at once. A connection holds no worker until its request is
    // read whole, head and body, so that a crowd of clients that hold connections open and send
    // nothing, or their requests a byte at a time, leaves the workers to the others. Workers start as
    // requests need them; past this many, requests wait for a worker in the order they came.
    std::size_t maxWorkers = 256;
    // How many connections may be open at once. Past them a new connection ends, of the address
    // that holds the most, the one that has waited longest with nothing of a request sent, so that a
    // crowd holding connections open neither grows the server without end nor keeps a new client
    // out, and cuts only its own, never a request on its way.
    std::size_t maxConnections = 4096;
    // How many of them one address may hold: past them its new connection ends its own that has
    // waited longest with nothing of a request sent.
    std::size_t maxConnectionsPerAddress = 2048;
    // The bytes of a request's head (its request line and header lines) as the client wrote them,
    // however they travel in TLS records; past them the connection is closed unanswered.
    std::size_t maxHeadBytes = 64u << 10;
    // The clock the connections' time limits are read on; steady_clock's when empty.
    std::function<std::chrono::steady_clock::time_point()> connectionClock;
    // What the request log keeps.
    RequestLog::Limits requestLog{};
};

// The port a state folder keeps is held by another program.
class KeptPortTakenException : public Platform::IOException {
public:
    using IOException::IOException;
    const char* KindName() const noexcept override { return "KeptPortTakenException"; }
};

// The sample game server on 127.0.0.1 over HTTPS with a certificate of its own: the game API, with
// replies that agree with the state it keeps per player. Every reply carries "Date" from its own
// clock; faults can be set per method and path; every request is logged without its credentials.
class SampleServer {
public:
    explicit SampleServer(SampleServerOptions options);
    ~SampleServer();
    SampleServer(const SampleServer&) = delete;
    SampleServer& operator=(const SampleServer&) = delete;

    // Binds and starts answering; throws when the port cannot be had (KeptPortTakenException for
    // a kept one).
    void Start();
    // Stops answering (cutting injected delays short); the destructor does it too.
    void Stop();

    int Port() const noexcept { return m_port; }
    // "https://127.0.0.1:<port>/", the client's API base.
    std::string BaseUrl() const;
    // The certificate the client must trust.
    const std::filesystem::path& CertificateFile() const noexcept { return m_certificate.certificateFile; }
    const SampleServerOptions& Options() const noexcept { return m_options; }

    // The connections accepted since the start: a client that keeps its connections alive makes
    // far fewer than its requests.
    std::size_t ConnectionCount() const { return m_connections.Accepted(); }
    const ConnectionTracker& Connections() const noexcept { return m_connections; }
    // The game API's routes, as the server answers them.
    const GameApi& Api() const noexcept { return m_api; }
    FaultInjector& Faults() noexcept { return m_faults; }
    RequestLog& Log() noexcept { return m_log; }
    ServerClock& Clock() noexcept { return m_clock; }
    // The package lists and packages; throws when the server was started without content.
    ContentCatalog& Content();
    // The address the news list gives its one page: the server's own page unless set, so that a
    // test can hand the client one it must refuse.
    void SetNewsPageUrl(std::optional<std::string> url);

    // Runs fn(store) under the state lock and in one transaction, as a request would: for tests that
    // look at or seed what the server keeps.
    template <class Fn>
    auto WithState(Fn&& fn) {
        std::lock_guard lock(m_stateMutex);
        Platform::Sqlite::Transaction transaction(m_store.Database());
        if constexpr (std::is_void_v<decltype(fn(m_store))>) {
            fn(m_store);
            transaction.Commit();
        } else {
            auto result = fn(m_store);
            transaction.Commit();
            return result;
        }
    }

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    // Reads the request whose head the connection brought and answers it; answers whether the
    // connection may carry another.
    bool Serve(ClientConnection& connection);
    // A request refused before it is read whole.
    void Refuse(httplib::Response& response, int status);
    // Answers true when the fault took the place of the reply.
    bool ApplyFault(const Fault& fault, httplib::Response& response);
    // The news list of the web-content server, behind its Basic credentials.
    void AnswerNews(const httplib::Request& request, httplib::Response& response);
    void AnswerGameApi(const GameApi::Route& route, const httplib::Request& request,
                       httplib::Response& response, std::int64_t now, std::string_view tail);
    // The stored player who signed request; null when it carries no credentials. Throws Refusal
    // (401) for credentials or a signature that do not match.
    std::optional<Player> SignedPlayer(const httplib::Request& request);

    SampleServerOptions m_options;
    SelfSignedCertificate m_certificate;
    SampleWorld m_world;
    PlayerStore m_store;
    GameApi m_api;
    FaultInjector m_faults;
    RequestLog m_log;
    ServerClock m_clock;
    std::mutex m_stateMutex;
    std::unique_ptr<ContentCatalog> m_content;
    std::mutex m_newsMutex;
    std::optional<std::string> m_newsPageUrl;

    std::mutex m_stopMutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;

    // Before the server and the front, which it outlives: the connections report to it until they
    // close.
    ConnectionTracker m_connections;
    std::unique_ptr<FrontedServer> m_server;
    std::unique_ptr<ConnectionFront> m_front;
    // Ends connections that bring their requests, or take their answers' bodies, too slowly.
    std::thread m_watchdog;
    int m_port = -1;
    // The socket the server listens on, as its options saw it being made.
    int m_listenSocket = -1;
};

}  // namespace VRDA::DevTools::SampleServer
