// Feeds arbitrary bytes to the sample server as what one connection sends, over TLS on loopback to a
// server in this process: its reading of requests (head, chunked and compressed bodies, the body
// bound), its routes, the bodies of the routes open to anyone, and the request log that notes each
// one. Whatever comes, the server must neither fail nor stop answering.

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "devtools/sampleserver/SampleServer.h"
#include "platform/core/Log.h"
#include "tests/support/TestFolders.h"

namespace {

using VRDA::DevTools::SampleServer::SampleServer;

SampleServer* g_server = nullptr;
SSL_CTX* g_tls = nullptr;
SSL_SESSION* g_session = nullptr;

void Send(const std::uint8_t* data, std::size_t size) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) {
        std::abort();
    }
    // A server that stops answering is a finding of its own; the next input must not wait for it.
    const timeval limit{5, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(g_server->Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        std::abort();
    }
    SSL* ssl = SSL_new(g_tls);
    SSL_set_fd(ssl, socket);
    if (g_session != nullptr) {
        SSL_set_session(ssl, g_session);
    }
    if (SSL_connect(ssl) == 1) {
        std::size_t sent = 0;
        while (sent < size) {
            const int wrote = SSL_write(ssl, data + sent, static_cast<int>(size - sent));
            if (wrote <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(wrote);
        }
        // The end of the stream, in TLS and in TCP: the server must not wait for more.
        SSL_shutdown(ssl);
        ::shutdown(socket, SHUT_WR);
        char reply[16384];
        while (SSL_read(ssl, reply, sizeof reply) > 0) {
        }
        if (SSL_SESSION* session = SSL_get1_session(ssl)) {
            SSL_SESSION_free(g_session);
            g_session = session;
        }
    }
    SSL_free(ssl);
    ::close(socket);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEnabled(false);
    // A server that closes while a request is still being written must not end the process.
    ::signal(SIGPIPE, SIG_IGN);
    char pattern[] = "/tmp/fuzz-sampleserver-XXXXXX";
    const char* folder = ::mkdtemp(pattern);
    if (folder == nullptr) {
        std::abort();
    }
    VRDA::DevTools::SampleServer::SampleServerOptions options;
    options.stateFolder = std::filesystem::path(folder) / "state";
    options.worldFolder = PlatformTests::TestFolders::SampleData();
    options.signingSalt = "FuzzSigningSalt00000000000000000";
    options.requestReadLimit = std::chrono::milliseconds(2000);
    g_server = new SampleServer(options);
    g_server->Start();
    g_tls = SSL_CTX_new(TLS_client_method());
    if (g_tls == nullptr ||
        SSL_CTX_load_verify_locations(g_tls, g_server->CertificateFile().c_str(), nullptr) != 1) {
        std::abort();
    }
    SSL_CTX_set_verify(g_tls, SSL_VERIFY_PEER, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Send(data, size);
    // The server keeps every request it notes: a long run must not grow with it.
    g_server->Log().Clear();
    return 0;
}
