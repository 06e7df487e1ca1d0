#include "devtools/sampleserver/SampleServer.h"

#include <httplib.h>
#include <malloc.h>
#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <utility>

#include "devtools/sampleserver/ConnectionFront.h"
#include "devtools/sampleserver/ConnectionStream.h"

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

// How many connections must have ended since the crowd's peak before their memory is given back.
constexpr std::size_t TRIMMED_CROWD = 256;

}  // namespace

// httplib's server with the reading of a request on a connection the front hands over.
class FrontedServer final : public httplib::SSLServer {
public:
    using SSLServer::SSLServer;

    // False when the answer could not be written; closeRequested when the request asked for the
    // connection to close after it.
    bool Serve(httplib::Stream& stream, SSL* ssl, bool& closeRequested) {
        return process_request(stream, false, closeRequested,
                               [ssl](httplib::Request& request) { request.ssl = ssl; });
    }
};

SampleServer::SampleServer(SampleServerOptions options)
    : m_options(std::move(options)),
      m_certificate(SelfSignedCertificate::Create(OwnerOnlyFolder(m_options.stateFolder))),
      m_world(m_options.worldFolder),
      m_store(m_options.stateFolder),
      m_log(m_options.requestLog),
      m_connections({.readLimit = m_options.requestReadLimit,
                     .maxOpen = m_options.maxConnections,
                     .maxPerAddress = m_options.maxConnectionsPerAddress},
                    m_options.connectionClock) {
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

    m_server =
        std::make_unique<FrontedServer>(m_certificate.certificateFile.c_str(), m_certificate.keyFile.c_str());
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
    // Connections stay open for the next request (a download is hundreds of small ones); the reply
    // tells the client how long an idle one is kept.
    m_server->set_keep_alive_max_count(100000);
    m_server->set_keep_alive_timeout(m_options.keepAliveSeconds);
    SSL_CTX* context = m_server->ssl_context();
    if (context == nullptr) {
        throw Platform::IOException("the sample server cannot load its certificate");
    }
    // A connection that waits holds no TLS buffers: a crowd of idle ones costs little.
    SSL_CTX_set_mode(context, SSL_MODE_RELEASE_BUFFERS);
    // An answer that says it closes the connection closes it: what is left of a refused body is
    // never read, and the next request could not be found after it.
    m_server->set_logger([](const httplib::Request&, const httplib::Response& response) {
        ConnectionStream* stream = ConnectionStream::OnThisThread();
        if (stream != nullptr && response.get_header_value("Connection") == "close") {
            stream->CloseAfterAnswer();
        }
    });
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
        // The front dropped a body past the bound as it came: nothing of it is left to read.
        if (ConnectionStream* stream = ConnectionStream::OnThisThread();
            stream != nullptr && stream->BodyPastBound()) {
            Refuse(response, 413);
            return httplib::Server::HandlerResponse::Handled;
        }
        const bool bodyRead =
            request.method == "POST" || request.method == "PUT" || request.method == "DELETE";
        const std::string transferEncoding = request.get_header_value("Transfer-Encoding");
        if (!bodyRead && transferEncoding.find("chunked") != std::string::npos) {
            Refuse(response, 413);
            return httplib::Server::HandlerResponse::Handled;
        }
        // httplib reads a chunk's size line, the line end after a chunk and the end after the last
        // one each to its line feed, however long: the stream bounds them.
        ConnectionStream* stream = ConnectionStream::OnThisThread();
        if (stream != nullptr && ::strcasecmp(transferEncoding.c_str(), "chunked") == 0) {
            stream->WatchChunkedFraming();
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
        // The library closed the socket it could not bind.
        m_listenSocket = -1;
        if (kept) {
            throw KeptPortTakenException("the port " + std::to_string(*kept) + " kept in " +
                                         m_options.stateFolder.string() + " is taken");
        }
        throw Platform::IOException("the sample server cannot bind a port on 127.0.0.1");
    }
    // The library listens with a backlog of five, which a crowd of clients connecting at once
    // overflows: a connection dropped from it, a normal client's among them, comes back only at its
    // SYN's retransmission, a second and more later.
    if (m_listenSocket < 0 || ::listen(m_listenSocket, LISTEN_BACKLOG) != 0) {
        throw Platform::IOException("the sample server cannot listen on 127.0.0.1");
    }
    if (m_options.keepPort && !kept) {
        KeepPort(portFile, m_port);
    }
    m_front = std::make_unique<ConnectionFront>(
        m_listenSocket, m_server->ssl_context(), m_connections,
        ConnectionFront::Limits{m_options.maxHeadBytes, m_options.maxWorkers,
                                std::chrono::seconds(m_options.keepAliveSeconds), m_options.maxBodyBytes},
        [this](ClientConnection& connection) { return Serve(connection); });
    m_front->Start();
    m_watchdog = std::thread([this] {
        std::unique_lock lock(m_stopMutex);
        std::size_t crowd = 0;
        while (!m_stopped.wait_for(lock, std::chrono::milliseconds(200), [this] { return m_stopping; })) {
            m_connections.ShutDownSlow();
            // What a crowd of connections held goes back to the system once most of them ended: the
            // allocator keeps freed memory in its arenas, where the server would stay at its peak.
            const std::size_t open = m_connections.OpenCount();
            crowd = std::max(crowd, open);
            if (crowd - open >= TRIMMED_CROWD && open <= crowd / 2) {
                ::malloc_trim(0);
                crowd = open;
            }
        }
    });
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
    m_connections.ShutDownAll();
    if (m_front) {
        m_front->Stop();
        m_front.reset();
    }
    if (m_listenSocket >= 0) {
        ::close(m_listenSocket);
        m_listenSocket = -1;
    }
}

bool SampleServer::Serve(ClientConnection& connection) {
    ConnectionStream stream(connection, m_connections, m_options.requestReadLimit);
    bool closeRequested = false;
    const bool answered = m_server->Serve(stream, connection.ssl, closeRequested);
    if (connection.Sending()) {
        // Its head is written: the front sends the body, and the connection is answered once it has.
        connection.closeAfterSending = closeRequested || !stream.Reusable();
        return answered;
    }
    // Written whole: the connection waits idle for its next request from now. Its idle time is
    // taken before the tracker learns of the answer, never when the front takes it back later:
    // whoever sees it answered knows the instant its idle time counts from.
    connection.idleSince = m_connections.Now();
    m_connections.Answered(connection.socket);
    return answered && !closeRequested && stream.Reusable();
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
    if (request.ssl != nullptr) {
        m_connections.Answering(SSL_get_fd(request.ssl));
    }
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
    std::optional<ContentCatalog::Located> content;
    std::string_view tail;
    if (const GameApi::Route* route = m_api.Find(method, path, &tail)) {
        AnswerGameApi(*route, request, response, now, tail);
    } else if (method == "GET" && (IsNewsPath(path) || NewsPages::Find(path) != nullptr)) {
        AnswerNews(request, response);
    } else if (method == "GET" && m_content && (content = m_content->Locate(path))) {
        const bool list = path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0;
        // A package is sent by the front from its file as the client takes it, never held whole, so
        // that clients reading a large one slowly cost a piece of it each. A list is a few kilobytes
        // of text, answered as any reply.
        ConnectionStream* stream = list ? nullptr : ConnectionStream::OnThisThread();
        const std::optional<std::uint64_t> size =
            stream != nullptr ? stream->SendFileAfterAnswer(content->file, content->changedAt) : std::nullopt;
        if (size) {
            response.set_header("Content-Length", std::to_string(*size));
            response.set_header("Content-Type", "application/octet-stream");
        } else if (std::optional<std::string> bytes = m_content->Serve(path)) {
            response.set_content(std::move(*bytes), list ? JSON : "application/octet-stream");
        }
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
