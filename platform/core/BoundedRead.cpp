/*
 * Reads a whole regular file into memory while holding it to a byte limit. Of checks the path,
 * opens it, checks the opened descriptor again and then reads to the end, reporting each ending as
 * an Outcome instead of throwing. Required calls Of and turns every outcome but Read into an
 * exception. The size the file reports is only a first guess for the buffer; the bytes actually
 * read decide.
 */
#include "platform/core/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/core/FileDescriptor.h"

namespace Platform {

template <class Bytes>
BasicBoundedRead<Bytes> BasicBoundedRead<Bytes>::Of(const std::filesystem::path& path, std::size_t maxBytes,
                                                    Links links) {
    BasicBoundedRead result;
    // The shared exit for every ending but success: it clears the bytes, so no caller sees part of
    // a file, and keeps kind, mode or size if already set.
    const auto end = [&result](Outcome outcome, int error = 0) {
        result.outcome = outcome;
        result.error = error;
        result.bytes.clear();
        return result;
    };
    const auto notAFile = [&](FileKind kind) {
        result.kind = kind;
        return end(Outcome::NotAFile);
    };
    // The look spares a device or a FIFO even the open. What counts is the opened descriptor's own
    // status, since the path may name something else by then; the open does not wait for a FIFO's
    // writer, so a swap between the two costs nothing.
    const bool follow = links == Links::Followed;
    int lookError = 0;
    if (const FileKind kind = follow ? KindAt(path, &lookError) : KindHere(path, &lookError);
        kind != FileKind::File) {
        if (kind == FileKind::Absent || kind == FileKind::Unknown) {
            return end(kind == FileKind::Absent ? Outcome::Absent : Outcome::Failed, lookError);
        }
        return notAFile(kind);
    }
    int fd = -1;
    do {
        // O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOCTTY keeps a terminal from
        // becoming the controlling one.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (follow ? 0 : O_NOFOLLOW));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        // With O_NOFOLLOW, ELOOP means that the path's last part is a symbolic link. When links
        // are followed it means too many of them, and is handled as an ordinary error below.
        if (error == ELOOP && !follow) {
            return notAFile(FileKind::Other);
        }
        return end(KindOfError(error) == FileKind::Absent ? Outcome::Absent : Outcome::Failed, error);
    }
    const FileDescriptor file(fd);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        return end(Outcome::Failed, errno);
    }
    if (const FileKind kind = KindOf(status.st_mode); kind != FileKind::File) {
        return notAFile(kind);
    }
    result.mode = status.st_mode;
    // A negative size is raised to 0 before the cast, which would otherwise turn it into a huge
    // number.
    const auto size = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
    if (size > maxBytes) {
        result.size = size;
        return end(Outcome::TooLarge);
    }
    // One byte more than the bound shows a file that grew since its size was read.
    const std::size_t limit = maxBytes < std::numeric_limits<std::size_t>::max() ? maxBytes + 1 : maxBytes;
    // The extra byte lets the read that finds the end happen without growing the buffer: a
    // 100-byte file with a bound of 1000 gets 101 bytes, reads 100, then reads 0.
    Bytes bytes(std::min<std::size_t>(static_cast<std::size_t>(size) + 1, limit), 0);
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() == limit) {
                break;
            }
            // Reached when a file holds more than it reported. One that reports 0 starts with 1
            // byte, then gets 4096, then 8192, never past limit.
            bytes.resize(std::min(std::max<std::size_t>(bytes.size() * 2, 4096), limit));
        }
        const ssize_t n = ::read(file.Get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return end(Outcome::Failed, errno);
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    // With a bound of 10 the buffer stops at 11 bytes; filling the eleventh proves the file too
    // large, while exactly 10 is accepted.
    if (got > maxBytes) {
        return end(Outcome::TooLarge);
    }
    bytes.resize(got);
    result.bytes = std::move(bytes);
    result.outcome = Outcome::Read;
    return result;
}

template <class Bytes>
Bytes BasicBoundedRead<Bytes>::Required(const std::filesystem::path& path, std::size_t maxBytes,
                                        Links links) {
    BasicBoundedRead file = Of(path, maxBytes, links);
    switch (file.outcome) {
        case Outcome::Read:
            // The move is spelled out because returning a member of a local would copy it.
            return std::move(file.bytes);
        case Outcome::NotAFile:
            throw FormatException(std::string(Describe(file.kind)) + " in a file's place: " + path.string());
        case Outcome::TooLarge:
            throw FormatException("more than " + std::to_string(maxBytes) + " bytes: " + path.string());
        // Both carry an errno value in error, which gives the message its text.
        case Outcome::Absent:
        case Outcome::Failed:
            throw IOException(std::string(std::strerror(file.error)) + ": " + path.string());
        default:
            throw ArgumentOutOfRangeException("unknown read outcome");
    }
}

// The template's bodies are in this source file, so these two instantiations are what other files
// can link to; a further byte container needs its own line here.
template struct BasicBoundedRead<std::string>;
template struct BasicBoundedRead<std::vector<std::uint8_t>>;

}  // namespace Platform
