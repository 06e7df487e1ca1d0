#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "devtools/sampleserver/SelfSignedCertificate.h"

namespace VRDA::Tests::Support {

// An HTTP server on 127.0.0.1 at a free port, for tests of the real web layer; HTTPS when given a
// certificate. Register handlers on Server() first, then Start(); the server stops when the object goes.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    explicit LoopbackHttpServer(const DevTools::SampleServer::SelfSignedCertificate& certificate);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& Server() { return *m_server; }

    // Binds and starts serving; throws when no port can be had.
    void Start();
    int Port() const { return m_port; }
    // "http://127.0.0.1:<port>" (or https) followed by path.
    std::string Url(std::string_view path) const;

private:
    std::unique_ptr<httplib::Server> m_server;
    std::string m_scheme;
    std::thread m_thread;
    int m_port = -1;
};

}  // namespace VRDA::Tests::Support
