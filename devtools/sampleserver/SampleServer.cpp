#include "devtools/sampleserver/SampleServer.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "devtools/sampleserver/NewsPages.h"
#include "infrastructure/net/cryptography/SHA256.h"
#include "infrastructure/net/endpoint/MyPage.h"
#include "infrastructure/protocol/Error/ErrorFormatters.h"
#include "infrastructure/protocol/MyPage/MyPageFormatters.h"
#include "infrastructure/protocol/ResolverRegister.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/net/Url.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Error = Infrastructure::Networking::API::Protocol::Error;
using Infrastructure::Networking::JsonSerializer;

constexpr const char* JSON = "application/json";

std::string ErrorBody(std::int32_t code) {
    Error::ErrorResponse body;
    body.Code = code;
    return JsonSerializer::Serialize(body);
}

// The news list sits below the web-content server's own prefix, which the client keeps.
bool IsNewsPath(const std::string& path) {
    const std::string& news = Infrastructure::Networking::API::EndPoint::MyPage::News;
    return path.size() >= news.size() && path.compare(path.size() - news.size(), news.size(), news) == 0;
}

// The state folder holds the players' credentials and the server's key: its owner's alone.
const std::filesystem::path& OwnerOnlyFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    return folder;
}

bool SameText(const std::string& left, const std::string& right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

constexpr const char* PORT_FILE = "port";
constexpr int LISTEN_BACKLOG = 1024;
// How much of a refused body is read and dropped before the connection is cut.
constexpr std::uint64_t MAX_DRAINED_BYTES = 16u << 20;

std::optional<int> ReadKeptPort(const std::filesystem::path& file) {
    std::ifstream in(file);
    int port = 0;
    if (in >> port && port > 0 && port < 65536) {
        return port;
    }
    return std::nullopt;
}

// Written beside and renamed, so a start cut short never leaves half a number.
void KeepPort(const std::filesystem::path& file, int port) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << port << "\n";
        if (!out.flush()) {
            throw Platform::IOException("the sample server cannot keep its port in " + file.string());
        }
    }
    std::filesystem::rename(temporary, file);
}

// A connection's entry with the tracker, hung on its TLS session: OpenSSL frees it when the session
// goes, which httplib does before it closes the socket, so a socket the tracker holds is still open.
struct TrackedConnection {
    ConnectionTracker* tracker;
    int socket;
};

void ForgetConnection(void*, void* entry, CRYPTO_EX_DATA*, int, long, void*) {
    if (auto* tracked = static_cast<TrackedConnection*>(entry)) {
        tracked->tracker->Closed(tracked->socket);
        delete tracked;
    }
}

int TrackerIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

int ConnectionIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &ForgetConnection);
    return index;
}

// When the connection the worker on this thread serves was accepted: its wait counts from then.
thread_local std::optional<ConnectionTracker::Clock::time_point> t_acceptedAt;

// The server's workers. They start as connections need them, up to a bound, and take the
// connections in the order they were accepted, each with the instant of its accept.
class ConnectionQueue final : public httplib::TaskQueue {
public:
    ConnectionQueue(ConnectionTracker& tracker, std::size_t maxWorkers)
        : m_tracker(tracker), m_maxWorkers(std::max<std::size_t>(maxWorkers, 1)) {}
    ~ConnectionQueue() override { shutdown(); }

    void enqueue(std::function<void()> serve) override {
        std::lock_guard lock(m_mutex);
        m_pending.push_back({m_tracker.Now(), std::move(serve)});
        m_tracker.Queued();
        if (m_idle < m_pending.size() && m_workers.size() < m_maxWorkers) {
            try {
                m_workers.emplace_back([this] { Work(); });
            } catch (const std::system_error&) {
                // Out of threads: the connection waits for one of the workers there are, and is
                // ended at the read limit like any other that waits too long.
                if (m_workers.empty()) {
                    throw;
                }
            }
        }
        m_wake.notify_one();
    }

    // Serves what is queued still, then ends the workers.
    void shutdown() override {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (auto& worker : m_workers) {
            if (worker.joinable()) {
                worker.join();
            }
        }
    }

private:
    struct Pending {
        ConnectionTracker::Clock::time_point acceptedAt;
        std::function<void()> serve;
    };

    void Work() {
        for (;;) {
            Pending next;
            {
                std::unique_lock lock(m_mutex);
                ++m_idle;
                m_wake.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
                --m_idle;
                if (m_pending.empty()) {
                    return;
                }
                next = std::move(m_pending.front());
                m_pending.pop_front();
            }
            m_tracker.Dequeued();
            t_acceptedAt = next.acceptedAt;
            try {
                next.serve();
            } catch (...) {
                // The connection is closed by then; the worker goes on with the next.
            }
            t_acceptedAt.reset();
        }
    }

    ConnectionTracker& m_tracker;
    const std::size_t m_maxWorkers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Pending> m_pending;
    std::vector<std::thread> m_workers;
    std::size_t m_idle = 0;
    bool m_stopping = false;
};

ConnectionTracker* TrackerOf(const SSL* session) {
    return static_cast<ConnectionTracker*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(session), TrackerIndex()));
}

// Called by OpenSSL from C: nothing may be thrown through it.
void OnTlsEvent(const SSL* session, int where, int) noexcept {
    if ((where & SSL_CB_HANDSHAKE_START) == 0) {
        return;
    }
    SSL* ssl = const_cast<SSL*>(session);
    // A later handshake on the same connection is already counted.
    if (SSL_get_ex_data(ssl, ConnectionIndex()) != nullptr) {
        return;
    }
    ConnectionTracker* tracker = TrackerOf(ssl);
    const int socket = SSL_get_fd(ssl);
    if (tracker == nullptr || socket < 0) {
        return;
    }
    try {
        auto tracked = std::make_unique<TrackedConnection>(TrackedConnection{tracker, socket});
        tracker->Opened(socket, t_acceptedAt.value_or(tracker->Now()));
        if (SSL_set_ex_data(ssl, ConnectionIndex(), tracked.get()) == 1) {
            tracked.release();
        } else {
            tracker->Closed(socket);
        }
    } catch (...) {
        // Untracked, the connection still works; only a stop may wait for its idle time.
    }
}

// Every TLS record that arrives announces its length in its header: what a connection sends is
// counted before its head is parsed, however the bytes are spread over lines.
void OnTlsMessage(int writing, int, int contentType, const void* data, std::size_t length, SSL* ssl,
                  void*) noexcept {
    constexpr std::size_t RECORD_HEADER = 5;
    if (writing != 0 || contentType != SSL3_RT_HEADER || length < RECORD_HEADER ||
        SSL_get_ex_data(ssl, ConnectionIndex()) == nullptr) {
        return;
    }
    ConnectionTracker* tracker = TrackerOf(ssl);
    if (tracker == nullptr) {
        return;
    }
    const auto* header = static_cast<const unsigned char*>(data);
    const std::size_t payload = (static_cast<std::size_t>(header[3]) << 8) | header[4];
    tracker->Received(SSL_get_fd(ssl), RECORD_HEADER + payload);
}

}  // namespace

ConnectionTracker::ConnectionTracker(Clock::duration readLimit, std::size_t headLimit,
                                     std::function<Clock::time_point()> now)
    : m_readLimit(readLimit), m_headLimit(headLimit), m_now(std::move(now)) {}

ConnectionTracker::Clock::time_point ConnectionTracker::Now() const {
    return m_now ? m_now() : Clock::now();
}

void ConnectionTracker::Queued() {
    std::lock_guard lock(m_mutex);
    ++m_accepted;
    ++m_queued;
}

void ConnectionTracker::Dequeued() {
    std::lock_guard lock(m_mutex);
    if (m_queued > 0) {
        --m_queued;
    }
}

void ConnectionTracker::Opened(int socket, Clock::time_point acceptedAt) {
    const Clock::time_point now = Now();
    std::lock_guard lock(m_mutex);
    m_open[socket] = State{acceptedAt};
    if (m_closing || now - acceptedAt > m_readLimit) {
        ::shutdown(socket, SHUT_RDWR);
    }
}

void ConnectionTracker::Closed(int socket) {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        m_open.erase(found);
    }
}

void ConnectionTracker::Received(int socket, std::size_t bytes) {
    std::lock_guard lock(m_mutex);
    const auto found = m_open.find(socket);
    if (found == m_open.end() || found->second.answering || found->second.headRead) {
        return;
    }
    found->second.headBytes += bytes;
    if (found->second.headBytes > m_headLimit) {
        ::shutdown(socket, SHUT_RDWR);
    }
}

void ConnectionTracker::HeadRead(int socket) {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        found->second.headRead = true;
    }
}

void ConnectionTracker::Answering(int socket) {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        found->second.answering = true;
    }
}

void ConnectionTracker::Answered(int socket) {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        found->second = State{Now()};
    }
}

void ConnectionTracker::ShutDownSlow() {
    const Clock::time_point now = Now();
    std::lock_guard lock(m_mutex);
    for (const auto& [socket, state] : m_open) {
        if (!state.answering && now - state.waitingSince > m_readLimit) {
            ::shutdown(socket, SHUT_RDWR);
        }
    }
}

void ConnectionTracker::ShutDownAll() {
    std::lock_guard lock(m_mutex);
    m_closing = true;
    for (const auto& [socket, state] : m_open) {
        ::shutdown(socket, SHUT_RDWR);
    }
}

std::size_t ConnectionTracker::Accepted() const {
    std::lock_guard lock(m_mutex);
    return m_accepted;
}

std::size_t ConnectionTracker::QueuedCount() const {
    std::lock_guard lock(m_mutex);
    return m_queued;
}

std::size_t ConnectionTracker::WaitingCount() const {
    std::lock_guard lock(m_mutex);
    std::size_t waiting = 0;
    for (const auto& [socket, state] : m_open) {
        waiting += state.answering ? 0 : 1;
    }
    return waiting;
}

SampleServer::SampleServer(SampleServerOptions options)
    : m_options(std::move(options)),
      m_certificate(SelfSignedCertificate::Create(OwnerOnlyFolder(m_options.stateFolder))),
      m_world(m_options.worldFolder),
      m_store(m_options.stateFolder),
      m_log(m_options.requestLog),
      m_connections(m_options.requestReadLimit, m_options.maxHeadBytes, m_options.connectionClock) {
    Infrastructure::Networking::ResolverRegister::Register();
    if (!m_options.contentFolder.empty()) {
        m_content = std::make_unique<ContentCatalog>(m_options.contentFolder, m_world,
                                                     m_options.stateFolder / "content");
    }
    AddAccountReplies(m_api);
    AddHeaderReplies(m_api);
    AddPresentReplies(m_api);
    AddFightReplies(m_api);
    AddGachaReplies(m_api);
    AddCardReplies(m_api);
    AddShopReplies(m_api);
    AddLoginBonusReplies(m_api);
    AddStoryReplies(m_api);
    AddRecoveryReplies(m_api);
    AddItemReplies(m_api);
    AddTeamReplies(m_api);
    AddHomeReplies(m_api);
    AddMissionReplies(m_api);
    AddAlbumReplies(m_api);
    AddLogReplies(m_api);
    AddCardGrowthReplies(m_api);
    AddAccountLinkReplies(m_api);
    AddTrainingReplies(m_api);
    AddMessengerReplies(m_api);
    AddEventReplies(m_api);
    AddFighterReplies(m_api);
    AddCardCapacityReplies(m_api);

    m_server = std::make_unique<httplib::SSLServer>(m_certificate.certificateFile.c_str(),
                                                    m_certificate.keyFile.c_str());
    if (!m_server->is_valid()) {
        throw Platform::IOException("the sample server cannot load its certificate");
    }
    // The library's own default lets a second server share a bound port, which then answers half
    // of the first one's connections: a port is this server's alone, and only a past connection
    // waiting out its close may stand on it.
    m_server->set_socket_options([this](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        m_listenSocket = socket;
    });
    m_server->set_payload_max_length(m_options.maxBodyBytes);
    // Connections stay open for the next request (a download is hundreds of small ones); the stop
    // shuts down the idle ones instead of waiting for their time-out.
    m_server->set_keep_alive_max_count(100000);
    m_server->set_keep_alive_timeout(m_options.keepAliveSeconds);
    // The library's own wait for each read would end a quiet connection before the read limit: the
    // limit is the one bound of how long a request may take to arrive.
    m_server->set_read_timeout(m_options.requestReadLimit);
    // A reply leaves in two writes (head and body): on a kept connection the second waited for the
    // client's delayed acknowledgement of the first, some 40 ms a reply.
    m_server->set_tcp_nodelay(true);
    // Workers as connections need them, each connection timed from its accept; the watchdog ends
    // those that bring their requests too slowly.
    m_server->new_task_queue = [this] { return new ConnectionQueue(m_connections, m_options.maxWorkers); };
    SSL_CTX* context = m_server->ssl_context();
    if (context == nullptr || SSL_CTX_set_ex_data(context, TrackerIndex(), &m_connections) != 1) {
        throw Platform::IOException("the sample server cannot watch its connections");
    }
    ConnectionIndex();
    SSL_CTX_set_info_callback(context, &OnTlsEvent);
    SSL_CTX_set_msg_callback(context, &OnTlsMessage);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    // The library bounds only a body that announces its length: a chunked one, or one that inflates,
    // is counted here as it arrives, after its content encoding is undone, and refused past the bound.
    const auto handleWithBody = [this](const httplib::Request& request, httplib::Response& response,
                                       const httplib::ContentReader& reader) {
        std::string body;
        std::uint64_t seen = 0;
        const bool read = reader([&](const char* data, std::size_t length) {
            seen += length;
            if (seen <= m_options.maxBodyBytes) {
                body.append(data, length);
                return true;
            }
            // Past the bound the rest is read and dropped, up to a limit, so that a client still
            // sending sees the refusal instead of a reset connection.
            std::string().swap(body);
            return seen <= MAX_DRAINED_BYTES;
        });
        if (seen > m_options.maxBodyBytes || (!read && response.status == 413)) {
            Refuse(response, 413);
            return;
        }
        if (!read) {
            Refuse(response, 400);
            return;
        }
        httplib::Request withBody = request;
        withBody.body = std::move(body);
        Handle(withBody, response);
    };
    m_server->Get(".*", handle);
    m_server->Post(".*", handleWithBody);
    m_server->Put(".*", handleWithBody);
    m_server->Delete(".*", handleWithBody);
    // The other methods' bodies would be read whole before any handler: the game sends none.
    m_server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (request.ssl != nullptr) {
            m_connections.HeadRead(SSL_get_fd(request.ssl));
        }
        const bool bodyRead =
            request.method == "POST" || request.method == "PUT" || request.method == "DELETE";
        if (!bodyRead && request.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos) {
            Refuse(response, 413);
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // What httplib refuses itself (an oversized body, a malformed request) still gets a body the
    // client can read and a "Date".
    m_server->set_error_handler([this](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) {
            response.set_content(ErrorBody(RefusalCodes::BAD_REQUEST), JSON);
        }
        response.set_header("Date", ServerClock::HttpDate(m_clock.NowMilliseconds()));
    });
}

SampleServer::~SampleServer() {
    Stop();
}

void SampleServer::Start() {
    const std::filesystem::path portFile = m_options.stateFolder / PORT_FILE;
    const std::optional<int> kept =
        m_options.keepPort && m_options.port == 0 ? ReadKeptPort(portFile) : std::nullopt;
    const int wanted = kept.value_or(m_options.port);
    m_port = wanted == 0 ? m_server->bind_to_any_port("127.0.0.1")
                         : (m_server->bind_to_port("127.0.0.1", wanted) ? wanted : -1);
    if (m_port <= 0) {
        if (kept) {
            throw KeptPortTakenException("the port " + std::to_string(*kept) + " kept in " +
                                         m_options.stateFolder.string() + " is taken");
        }
        throw Platform::IOException("the sample server cannot bind a port on 127.0.0.1");
    }
    // The library listens with a backlog of five: a crowd of clients connecting at once overflowed
    // it, and the connections it dropped, a normal client's among them, came back only at their
    // SYN's retransmission, a second and more later.
    int listening = 0;
    socklen_t size = sizeof(listening);
    if (m_listenSocket >= 0 &&
        ::getsockopt(m_listenSocket, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening == 1) {
        ::listen(m_listenSocket, LISTEN_BACKLOG);
    }
    if (m_options.keepPort && !kept) {
        KeepPort(portFile, m_port);
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    m_watchdog = std::thread([this] {
        std::unique_lock lock(m_stopMutex);
        while (!m_stopped.wait_for(lock, std::chrono::milliseconds(200), [this] { return m_stopping; })) {
            m_connections.ShutDownSlow();
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void SampleServer::Stop() {
    {
        std::lock_guard lock(m_stopMutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    if (m_watchdog.joinable()) {
        m_watchdog.join();
    }
    if (m_thread.joinable()) {
        m_server->stop();
        m_connections.ShutDownAll();
        m_thread.join();
    }
}

ContentCatalog& SampleServer::Content() {
    if (!m_content) {
        throw Platform::InvalidOperationException("the sample server was started without content");
    }
    return *m_content;
}

void SampleServer::AnswerNews(const httplib::Request& request, httplib::Response& response) {
    if (const NewsPages::Page* page = NewsPages::Find(request.path)) {
        response.set_content(page->html, NewsPages::CONTENT_TYPE);
        return;
    }
    const std::string expected =
        "Basic " + Platform::Net::Base64Encode(m_options.webUser + ":" + m_options.webPassword);
    if (!SameText(request.get_header_value("Authorization"), expected)) {
        response.status = 401;
        response.set_header("WWW-Authenticate", "Basic realm=\"news\"");
        return;
    }
    Infrastructure::Networking::API::Protocol::MyPage::MyPageNewsGetResponse news;
    news.NewsList.emplace();
    for (const NewsPages::Page& page : NewsPages::All()) {
        Infrastructure::Networking::API::Protocol::MyPage::MyPageNewsGetResponse::NewsGetResponse entry;
        entry.Id = page.id;
        entry.SortNum = page.sortNum;
        {
            std::lock_guard lock(m_newsMutex);
            entry.Url = m_newsPageUrl.value_or(BaseUrl() + page.path);
        }
        news.NewsList->push_back(entry);
    }
    response.set_content(JsonSerializer::Serialize(news), JSON);
}

void SampleServer::SetNewsPageUrl(std::optional<std::string> url) {
    std::lock_guard lock(m_newsMutex);
    m_newsPageUrl = std::move(url);
}

std::string SampleServer::BaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(m_port) + "/";
}

void SampleServer::Refuse(httplib::Response& response, int status) {
    response.status = status;
    response.set_content(ErrorBody(RefusalCodes::BAD_REQUEST), JSON);
    response.set_header("Date", ServerClock::HttpDate(m_clock.NowMilliseconds()));
    // What is left of the body is never read: the connection cannot carry another request.
    response.set_header("Connection", "close");
}

void SampleServer::Handle(const httplib::Request& request, httplib::Response& response) {
    // The request is read whole: its answer may take as long as it needs.
    const int socket = request.ssl != nullptr ? SSL_get_fd(request.ssl) : -1;
    m_connections.Answering(socket);
    struct AnsweredAtEnd {
        ConnectionTracker& connections;
        int socket;
        ~AnsweredAtEnd() { connections.Answered(socket); }
    } answered{m_connections, socket};
    const std::string& method = request.method;
    const std::string& path = request.path;
    m_log.Add({method, path, request.body});
    if (const auto fault = m_faults.Take(method, path)) {
        if (ApplyFault(*fault, response)) {
            response.set_header("Date", ServerClock::HttpDate(m_clock.NowMilliseconds()));
            return;
        }
    }
    // Whole seconds, as "Date" carries them: the client then reads the gauges at the very instant the
    // server computed them.
    const std::int64_t now = m_clock.NowMilliseconds() / 1000 * 1000;
    std::optional<std::string> content;
    std::string_view tail;
    if (const GameApi::Route* route = m_api.Find(method, path, &tail)) {
        AnswerGameApi(*route, request, response, now, tail);
    } else if (method == "GET" && (IsNewsPath(path) || NewsPages::Find(path) != nullptr)) {
        AnswerNews(request, response);
    } else if (method == "GET" && m_content && (content = m_content->Serve(path))) {
        const bool list = path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0;
        response.set_content(std::move(*content), list ? JSON : "application/octet-stream");
    } else {
        response.status = 404;
        response.set_content(ErrorBody(RefusalCodes::BAD_REQUEST), JSON);
    }
    response.set_header("Date", ServerClock::HttpDate(now));
}

bool SampleServer::ApplyFault(const Fault& fault, httplib::Response& response) {
    switch (fault.kind) {
        case Fault::Kind::Status:
            response.status = fault.status;
            return true;
        case Fault::Kind::ErrorCode:
            response.status = fault.status;
            response.set_content(ErrorBody(fault.errorCode), JSON);
            return true;
        case Fault::Kind::Delay: {
            std::unique_lock lock(m_stopMutex);
            m_stopped.wait_for(lock, fault.delay, [this] { return m_stopping; });
            return false;
        }
        case Fault::Kind::AssetUpdate:
        case Fault::Kind::AppUpdate: {
            Error::VersionFilterResponse body;
            body.Target = fault.kind == Fault::Kind::AssetUpdate ? "asset" : "app";
            if (fault.kind == Fault::Kind::AssetUpdate) {
                body.Require = fault.text;
            }
            response.status = 426;
            response.set_content(JsonSerializer::Serialize(body), JSON);
            return true;
        }
        case Fault::Kind::Maintenance: {
            Error::MaintenanceResponse body;
            body.Message = fault.text;
            response.status = 503;
            response.set_content(JsonSerializer::Serialize(body), JSON);
            return true;
        }
        case Fault::Kind::Drop:
            // A length is promised and nothing is sent: the connection closes mid-reply.
            response.set_content_provider(64, "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return true;
        default:
            throw Platform::InvalidOperationException("unknown fault kind");
    }
}

std::optional<Player> SampleServer::SignedPlayer(const httplib::Request& request) {
    const std::string userId = request.get_header_value("X-User-Id");
    const std::string authKey = request.get_header_value("X-Auth-Key");
    const std::string signature = request.get_header_value("X-Request-Signature");
    if (userId.empty() && authKey.empty() && signature.empty()) {
        return std::nullopt;
    }
    std::optional<Player> player = m_store.Find(userId);
    const std::string expected =
        Infrastructure::Cryptography::SHA256::Encrypto(request.body + authKey + m_options.signingSalt);
    if (!player || !SameText(player->authKey, authKey) || !SameText(expected, signature)) {
        throw Refusal(401, 0, "credentials or signature do not match");
    }
    return player;
}

void SampleServer::AnswerGameApi(const GameApi::Route& route, const httplib::Request& request,
                                 httplib::Response& response, std::int64_t now, std::string_view tail) {
    Reply reply;
    try {
        std::lock_guard lock(m_stateMutex);
        Platform::Sqlite::Transaction transaction(m_store.Database());
        std::optional<Player> player = SignedPlayer(request);
        if (!player && route.access == GameApi::Access::Player) {
            throw Refusal(401, 0, "the path needs a signed player");
        }
        std::map<std::string, std::string> query;
        for (const auto& parameter : request.params) {
            query.emplace(parameter.first, parameter.second);
        }
        Call call{request.body,    tail, player ? &*player : nullptr, m_store, m_world, m_options, now,
                  std::move(query)};
        reply = route.handler(call);
        if (player) {
            m_store.Update(*player);
        }
        transaction.Commit();
    } catch (const Refusal& refusal) {
        reply.status = refusal.Status();
        reply.body = refusal.Status() == 401 ? std::string() : ErrorBody(refusal.ErrorCode());
        Platform::Log::Debug(std::string("sample server refused ") + request.path + ": " + refusal.what());
    } catch (const std::exception& error) {
        reply.status = 500;
        reply.body.clear();
        Platform::Log::Warning(std::string("sample server failed on ") + request.path + ": " + error.what());
    }
    response.status = reply.status;
    if (!reply.body.empty()) {
        response.set_content(reply.body, JSON);
    }
}

}  // namespace VRDA::DevTools::SampleServer
