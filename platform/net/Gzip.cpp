/*
 * Inflates and compresses gzip data held in memory, using zlib with a 16 KiB buffer on the stack.
 * Both directions run the same loop: hand zlib the whole input once, let it fill the buffer,
 * append what it produced, and repeat until it reports the end of the stream. Inflation also
 * checks a size limit on each round and goes on into a following member when the magic bytes show
 * one.
 */
#include "platform/net/Gzip.h"

#include <zlib.h>

#include <array>
#include <climits>

#include "platform/core/Exceptions.h"

namespace Platform::Net::Gzip {
namespace {

// Inflater and Compress share the value, 31. With it zlib expects the gzip wrapper, so bare
// deflate or zlib-wrapped input ends as corrupt data.
constexpr int GzipWindowBits = 15 + 16;  // the largest window, with the gzip wrapper

// Owns the zlib inflation state, so that each exception thrown out of Inflate still frees it.
// Copying is deleted because two copies would end the same state twice.
class Inflater {
public:
    Inflater() {
        if (inflateInit2(&m_stream, GzipWindowBits) != Z_OK) {
            throw InvalidOperationException("cannot start gzip inflation");
        }
    }
    ~Inflater() { inflateEnd(&m_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    z_stream& Stream() { return m_stream; }

private:
    z_stream m_stream{};
};

}  // namespace

bool HasMagic(std::string_view bytes) noexcept {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

std::string Inflate(std::string_view gzip, std::size_t maxSize) {
    // avail_in is a uInt, so a longer size would be cut short by the cast below and only part of
    // the input would be read.
    if (gzip.size() > UINT_MAX) {
        throw FormatException("the gzip data is too large");
    }
    Inflater inflater;
    z_stream& stream = inflater.Stream();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    std::string out;
    std::array<unsigned char, 16 * 1024> buffer;
    while (true) {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = buffer.size() - stream.avail_out;
        // out never holds more than maxSize, so the subtraction cannot wrap. The check comes
        // before the append: with a limit of 20000, a first round of 16384 bytes leaves room for
        // 3616 in the next.
        if (produced > maxSize - out.size()) {
            throw FormatException("the gzip data inflates beyond the limit of " + std::to_string(maxSize) +
                                  " bytes");
        }
        out.append(reinterpret_cast<const char*>(buffer.data()), produced);
        if (status == Z_STREAM_END) {
            // Another member may follow; anything else after a complete member is ignored.
            const std::string_view rest(reinterpret_cast<const char*>(stream.next_in), stream.avail_in);
            if (!HasMagic(rest)) {
                return out;
            }
            // The reset keeps next_in and avail_in, so the next round starts at the following
            // member. out is kept too, so the limit covers the members together.
            if (inflateReset(&stream) != Z_OK) {
                throw FormatException("the gzip data is corrupt");
            }
        } else if (status == Z_BUF_ERROR) {
            // No progress with room to write: the input ended inside a member.
            throw FormatException("the gzip data ends before its stream does");
        } else if (status != Z_OK) {
            throw FormatException("the gzip data is corrupt");
        }
    }
}

std::string Compress(std::string_view data) {
    if (data.size() > UINT_MAX) {
        throw ArgumentException("too much data to compress at once");
    }
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw InvalidOperationException("cannot start gzip compression");
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    std::array<unsigned char, 16 * 1024> buffer;
    int status = Z_OK;
    do {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        // The input is complete from the start, hence Z_FINISH on each call. Z_OK means the buffer
        // filled up before the end, and Z_STREAM_END that the trailer is written.
        status = deflate(&stream, Z_FINISH);
        out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
    } while (status == Z_OK);
    // Stands before the status check so that a failed compression frees its state as well.
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw InvalidOperationException("gzip compression failed");
    }
    return out;
}

}  // namespace Platform::Net::Gzip
