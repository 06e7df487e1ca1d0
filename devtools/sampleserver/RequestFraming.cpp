/*
 * Works out where an HTTP request's body ends, in step with how httplib decides it.
 * RequestBody::Of reads the finished head once and picks the kind of framing, with the length when
 * one is given. For a chunked body, ChunkedFraming::Take is then fed the bytes in whatever pieces
 * they arrive, and keeps its place between calls in the current part, the unfinished line and the
 * count of data bytes still due.
 */
#include "devtools/sampleserver/RequestFraming.h"

#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

namespace VRDA::DevTools::SampleServer {
namespace {

bool SpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

// Sizes are compared first because the views have no terminator: strncasecmp may read only as many
// bytes as both hold, and a mere prefix must not match.
bool SameName(std::string_view left, std::string_view right) {
    return left.size() == right.size() && ::strncasecmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace

// For "5\r\nhello\r\n0\r\n\r\n" the part goes Size, Data with 5 bytes left, DataEnd, Size, Last,
// Done. The outcome is the same however the bytes are split over calls.
bool ChunkedFraming::Take(std::string_view bytes) {
    while (!bytes.empty() && m_part != Part::Done) {
        if (m_part == Part::Data) {
            // The minimum is taken in 64 bits, before narrowing, so a huge chunk size can't be
            // truncated; the result never exceeds the bytes at hand.
            const auto taken = static_cast<std::size_t>(std::min<std::uint64_t>(m_dataLeft, bytes.size()));
            m_dataLeft -= taken;
            m_dataBytes += taken;
            bytes.remove_prefix(taken);
            if (m_dataLeft == 0) {
                m_part = Part::DataEnd;
            }
            continue;
        }
        const std::size_t lineEnd = bytes.find('\n');
        const std::size_t length = lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1;
        // Tested before appending and counting what earlier calls left in m_line, so the kept line
        // never outgrows the limit even when it arrives byte by byte.
        if (m_line.size() + length > MAX_LINE_BYTES) {
            return false;
        }
        m_line.append(bytes.substr(0, length));
        bytes.remove_prefix(length);
        if (lineEnd == std::string_view::npos) {
            break;
        }
        // Each line read as httplib reads it, so that the two agree on where the body ends.
        if (m_part == Part::Size) {
            char* end = nullptr;
            // Parsing stops at the first character that isn't a hex digit, so "1a;x=y\r\n" gives
            // 26 and the extension is ignored.
            const unsigned long size = std::strtoul(m_line.c_str(), &end, 16);
            if (end == m_line.c_str() || size == ULONG_MAX) {
                m_part = Part::Done;
            } else if (size == 0) {
                m_part = Part::Last;
            } else {
                m_dataLeft = size;
                m_part = Part::Data;
            }
        } else if (m_part == Part::DataEnd) {
            m_part = m_line == "\r\n" ? Part::Size : Part::Done;
        } else {
            // Whatever the line after the zero-size chunk says, it ends the body.
            m_part = Part::Done;
        }
        m_line.clear();
    }
    return true;
}

RequestBody RequestBody::Of(std::string_view head) {
    RequestBody body;
    const std::size_t firstLineEnd = head.find('\n');
    // A first line without a space is taken whole as the method, which then matches only if it is
    // exactly one of the names below.
    const std::string_view method = head.substr(0, std::min(head.find(' '), firstLineEnd));
    // The methods httplib reads a body for; for any other the bytes after the head are a next request.
    static constexpr std::string_view WITH_BODY[] = {"POST", "PUT", "PATCH", "PRI", "DELETE"};
    if (firstLineEnd == std::string_view::npos ||
        std::find(std::begin(WITH_BODY), std::end(WITH_BODY), method) == std::end(WITH_BODY)) {
        return body;
    }
    // The first of each header counts, and only lines that end in CR LF, as httplib takes them.
    std::optional<std::string_view> transferEncoding;
    std::optional<std::string_view> contentLength;
    std::optional<std::string_view> expect;
    std::string_view rest = head.substr(firstLineEnd + 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (end == std::string_view::npos || !line.ends_with('\r')) {
            continue;
        }
        line.remove_suffix(1);
        while (!line.empty() && SpaceOrTab(line.back())) {
            line.remove_suffix(1);
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        const std::string_view name = line.substr(0, colon);
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && SpaceOrTab(value.front())) {
            value.remove_prefix(1);
        }
        // An empty value doesn't take the header's first place: an empty Content-Length followed
        // by one of 5 gives 5.
        if (value.empty()) {
            continue;
        }
        if (SameName(name, "Transfer-Encoding") && !transferEncoding) {
            transferEncoding = value;
        } else if (SameName(name, "Content-Length") && !contentLength) {
            contentLength = value;
        } else if (SameName(name, "Expect") && !expect) {
            expect = value;
        }
    }
    body.expectContinue = expect == "100-continue";
    // Chunked wins when both headers are present. Any other transfer coding is passed over, and
    // the length, if given, decides.
    if (transferEncoding && SameName(*transferEncoding, "chunked")) {
        body.kind = Kind::Chunked;
    } else if (contentLength) {
        body.kind = Kind::Length;
        body.length = std::strtoull(std::string(*contentLength).c_str(), nullptr, 10);
    } else {
        body.kind = Kind::ToEnd;
    }
    return body;
}

}  // namespace VRDA::DevTools::SampleServer
