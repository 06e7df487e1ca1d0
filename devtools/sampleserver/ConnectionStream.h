#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "devtools/sampleserver/ConnectionFront.h"

namespace VRDA::DevTools::SampleServer {

// Follows a chunked body's framing as its bytes are taken, so that a line of it (a chunk's size, the
// line end after a chunk, the end after the last one) that goes on without end is refused after a
// few dozen bytes, instead of being kept whole until the read limit.
class ChunkedFraming {
public:
    static constexpr std::size_t MAX_LINE_BYTES = 64;

    // False once a framing line is longer than MAX_LINE_BYTES.
    bool Take(std::string_view bytes);

private:
    enum class Part { Size, Data, DataEnd, Last, Done };
    Part m_part = Part::Size;
    std::string m_line;
    std::uint64_t m_dataLeft = 0;
};

// One request on a client's connection as httplib reads and answers it: the head the front read,
// then what follows from the TLS session, each wait bounded. Made by the worker that serves it.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(ClientConnection& connection, std::chrono::milliseconds readWait,
                     std::chrono::milliseconds writeWait);
    // What was not taken stays with the connection, for its next request.
    ~ConnectionStream() override;
    ConnectionStream(const ConnectionStream&) = delete;
    ConnectionStream& operator=(const ConnectionStream&) = delete;

    // The stream the worker on the calling thread serves; null on other threads.
    static ConnectionStream* OnThisThread();
    // The request's body is chunked: its framing is followed from here on.
    void WatchChunkedFraming();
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
    const std::chrono::milliseconds m_readWait;
    const std::chrono::milliseconds m_writeWait;
    std::size_t m_taken = 0;
    std::optional<ChunkedFraming> m_framing;
    bool m_failed = false;
    bool m_closeAfterAnswer = false;
    ConnectionStream* const m_outer;
};

}  // namespace VRDA::DevTools::SampleServer
