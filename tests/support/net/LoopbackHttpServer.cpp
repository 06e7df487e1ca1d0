#include "tests/support/net/LoopbackHttpServer.h"

#include <chrono>

#include "platform/core/Exceptions.h"
#include "tests/support/HangGuard.h"

namespace VRDA::Tests::Support {

LoopbackHttpServer::LoopbackHttpServer() : m_server(std::make_unique<httplib::Server>()), m_scheme("http") {}

LoopbackHttpServer::LoopbackHttpServer(const DevTools::SampleServer::SelfSignedCertificate& certificate)
    : m_server(std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(),
                                                    certificate.keyFile.c_str())),
      m_scheme("https") {
    if (!m_server->is_valid()) {
        throw Platform::IOException("the loopback TLS server cannot load its certificate");
    }
}

LoopbackHttpServer::~LoopbackHttpServer() {
    if (m_thread.joinable()) {
        m_server->stop();
        m_thread.join();
    }
}

void LoopbackHttpServer::Start() {
    // One request per connection: an idle kept-alive connection of a client that lives on would
    // hold up the server's stop for its keep-alive time-out.
    m_server->set_keep_alive_max_count(1);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        throw Platform::IOException("the loopback server cannot bind a port");
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // listen_after_bind marks the server running before it accepts; wait for that.
    const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return m_scheme + "://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

}  // namespace VRDA::Tests::Support
