#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace VRDA::DevTools::SampleServer {

// Follows a chunked body's framing as its bytes are taken, so that a line of it (a chunk's size, the
// line end after a chunk, the end after the last one) that goes on without end is refused after a
// few dozen bytes, instead of being kept whole until the read limit, and so that the body's end is
// known before anybody reads it.
class ChunkedFraming {
public:
    static constexpr std::size_t MAX_LINE_BYTES = 64;

    // False once a framing line is longer than MAX_LINE_BYTES. Bytes past the body's end are left.
    bool Take(std::string_view bytes);
    // The body ended: after the line that follows its last chunk, or where its framing stops making
    // sense, as httplib stops reading there too.
    bool Done() const { return m_part == Part::Done; }
    // The chunks' own bytes so far.
    std::uint64_t DataBytes() const { return m_dataBytes; }

private:
    enum class Part { Size, Data, DataEnd, Last, Done };
    Part m_part = Part::Size;
    std::string m_line;
    std::uint64_t m_dataLeft = 0;
    std::uint64_t m_dataBytes = 0;
};

// How a request's body is framed, read from its head as httplib reads it, so that the front and
// httplib agree on where the body ends.
struct RequestBody {
    enum class Kind {
        // The method carries no body: httplib reads none.
        None,
        // Content-Length bytes.
        Length,
        Chunked,
        // Neither a length nor chunked: the body runs to the end of the session.
        ToEnd,
    };
    Kind kind = Kind::None;
    std::uint64_t length = 0;
    // The client waits for "100 Continue" before it sends the body.
    bool expectContinue = false;

    // head is whole, its empty line included.
    static RequestBody Of(std::string_view head);
};

}  // namespace VRDA::DevTools::SampleServer
