#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "devtools/sampleserver/ConnectionFront.h"
#include "devtools/sampleserver/ConnectionTracker.h"
#include "devtools/sampleserver/RequestFraming.h"

namespace VRDA::DevTools::SampleServer {

// One request on a client's connection as httplib reads and answers it: the head the front read,
// then what follows from the TLS session, a read waiting at most readWait, the answer's writes as
// long as the tracker keeps the connection. Made by the worker that serves it.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(ClientConnection& connection, ConnectionTracker& tracker,
                     std::chrono::milliseconds readWait);
    // What was not taken stays with the connection, for its next request.
    ~ConnectionStream() override;
    ConnectionStream(const ConnectionStream&) = delete;
    ConnectionStream& operator=(const ConnectionStream&) = delete;

    // The stream the worker on the calling thread serves; null on other threads.
    static ConnectionStream* OnThisThread();
    // The request's body is chunked: its framing is followed from here on.
    void WatchChunkedFraming();
    // The request's body is past the body bound: what came of it was dropped unread.
    bool BodyPastBound() const { return m_connection.pastBound; }
    // The answer's body is the file's bytes, sent by the front once the head is written, as the
    // client takes them (the byte at changedAt changed, when there is one): answers its size, none
    // when it cannot be opened.
    std::optional<std::uint64_t> SendFileAfterAnswer(const std::filesystem::path& file,
                                                     std::optional<std::uint64_t> changedAt);
    // The answer says the connection closes after it.
    void CloseAfterAnswer() { m_closeAfterAnswer = true; }
    // Whether the connection can carry another request: nothing failed, its bytes are in step, and
    // the answer did not say it closes.
    bool Reusable() const { return !m_failed && !m_closeAfterAnswer; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return m_connection.socket; }

private:
    // Reads what the session has next into the connection's pending bytes; false at its end.
    bool Fill();
    // Waits for the socket to be readable or writable, as the session needs.
    bool WaitFor(int sslError) const;

    ClientConnection& m_connection;
    ConnectionTracker& m_tracker;
    const std::chrono::milliseconds m_readWait;
    std::size_t m_taken = 0;
    std::optional<ChunkedFraming> m_framing;
    bool m_failed = false;
    bool m_closeAfterAnswer = false;
    ConnectionStream* const m_outer;
};

}  // namespace VRDA::DevTools::SampleServer
