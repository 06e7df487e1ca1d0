#include "devtools/sampleserver/SampleServer.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <chrono>
#include <fstream>
#include <utility>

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
constexpr std::size_t WORKERS = 64;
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
    auto* tracker =
        static_cast<ConnectionTracker*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), TrackerIndex()));
    const int socket = SSL_get_fd(ssl);
    if (tracker == nullptr || socket < 0) {
        return;
    }
    try {
        auto tracked = std::make_unique<TrackedConnection>(TrackedConnection{tracker, socket});
        tracker->Opened(socket);
        if (SSL_set_ex_data(ssl, ConnectionIndex(), tracked.get()) == 1) {
            tracked.release();
        } else {
            tracker->Closed(socket);
        }
    } catch (...) {
        // Untracked, the connection still works; only a stop may wait for its idle time.
    }
}

}  // namespace

void ConnectionTracker::Opened(int socket) {
    std::lock_guard lock(m_mutex);
    m_open[socket] = State{Clock::now(), false};
    ++m_accepted;
    if (m_closing) {
        ::shutdown(socket, SHUT_RDWR);
    }
}

void ConnectionTracker::Closed(int socket) {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_open.find(socket); found != m_open.end()) {
        m_open.erase(found);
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
        found->second = State{Clock::now(), false};
    }
}

void ConnectionTracker::ShutDownSlow(Clock::duration limit) {
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(m_mutex);
    for (const auto& [socket, state] : m_open) {
        if (!state.answering && now - state.waitingSince > limit) {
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

SampleServer::SampleServer(SampleServerOptions options)
    : m_options(std::move(options)),
      m_certificate(SelfSignedCertificate::Create(OwnerOnlyFolder(m_options.stateFolder))),
      m_world(m_options.worldFolder),
      m_store(m_options.stateFolder) {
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
    m_server->set_socket_options([](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    m_server->set_payload_max_length(m_options.maxBodyBytes);
    // Connections stay open for the next request (a download is hundreds of small ones); the stop
    // shuts down the idle ones instead of waiting for their time-out.
    m_server->set_keep_alive_max_count(100000);
    m_server->set_keep_alive_timeout(m_options.keepAliveSeconds);
    // A reply leaves in two writes (head and body): on a kept connection the second waited for the
    // client's delayed acknowledgement of the first, some 40 ms a reply.
    m_server->set_tcp_nodelay(true);
    // Enough workers that a few clients holding connections open leave the others answered; the
    // watchdog ends those that bring their requests too slowly.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    SSL_CTX* context = m_server->ssl_context();
    if (context == nullptr || SSL_CTX_set_ex_data(context, TrackerIndex(), &m_connections) != 1) {
        throw Platform::IOException("the sample server cannot watch its connections");
    }
    ConnectionIndex();
    SSL_CTX_set_info_callback(context, &OnTlsEvent);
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
    if (m_options.keepPort && !kept) {
        KeepPort(portFile, m_port);
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    m_watchdog = std::thread([this] {
        std::unique_lock lock(m_stopMutex);
        while (!m_stopped.wait_for(lock, std::chrono::milliseconds(200), [this] { return m_stopping; })) {
            m_connections.ShutDownSlow(m_options.requestReadLimit);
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
    const std::string expected =
        "Basic " + Platform::Net::Base64Encode(m_options.webUser + ":" + m_options.webPassword);
    if (!SameText(request.get_header_value("Authorization"), expected)) {
        response.status = 401;
        response.set_header("WWW-Authenticate", "Basic realm=\"news\"");
        return;
    }
    Infrastructure::Networking::API::Protocol::MyPage::MyPageNewsGetResponse news;
    news.NewsList.emplace();
    Infrastructure::Networking::API::Protocol::MyPage::MyPageNewsGetResponse::NewsGetResponse welcome;
    welcome.Id = 1;
    welcome.SortNum = 1;
    {
        std::lock_guard lock(m_newsMutex);
        welcome.Url = m_newsPageUrl.value_or(BaseUrl() + "news/1");
    }
    news.NewsList->push_back(welcome);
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
    } else if (method == "GET" && IsNewsPath(path)) {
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
