#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/FileKind.h"

namespace Platform {

// Whether a link at the path is read through. A file of the client's own folder never is: nothing
// the client keeps there is a link, so one there was put by someone else.
enum class Links {
    Followed,
    Refused,  // told as NotAFile, with kind Other
};

enum class BoundedReadOutcome {
    Read,      // bytes holds the whole file
    Absent,    // nothing at the path
    NotAFile,  // something other than a regular file (a folder, a FIFO, a device...)
    TooLarge,  // more than the bound; nothing was kept
    Failed,    // the look, the open or a read failed with error
};

// A file read whole, for the files the client reads that something other than the client may have
// put in their place. Whatever stands at the path, the read never blocks and never costs more than
// the bound: a FIFO, a device or a folder is passed over without being opened for long, and a file
// larger than any file of its kind is refused by its size, unread. A link is followed to what it
// names, which is then taken as above, or (Links::Refused) passed over itself: the look and the open
// both follow it or neither does. Bytes is the container the bytes
// come in (std::string or std::vector<std::uint8_t>), so a large file is never copied to change its
// form.
template <class Bytes>
struct BasicBoundedRead {
    using Outcome = BoundedReadOutcome;

    Outcome outcome = Outcome::Failed;
    Bytes bytes;
    // The errno of the failure (Failed, Absent).
    int error = 0;
    // The size the file had when it was refused (TooLarge); 0 when it grew past the bound while read.
    std::uint64_t size = 0;
    // The opened file's type and permissions (Read, TooLarge), as the descriptor gave them.
    mode_t mode = 0;
    // What stood there instead of a file (NotAFile).
    FileKind kind = FileKind::Unknown;

    static BasicBoundedRead Of(const std::filesystem::path& path, std::size_t maxBytes,
                               Links links = Links::Followed);
    // The bytes of a file that has to be there. Throws FormatException for what is not a regular
    // file or holds more than maxBytes (refused unread, as stored data that does not parse), and
    // IOException with the system's reason when the file is absent or cannot be read.
    static Bytes Required(const std::filesystem::path& path, std::size_t maxBytes,
                          Links links = Links::Followed);
};

using BoundedRead = BasicBoundedRead<std::string>;
using BoundedBytes = BasicBoundedRead<std::vector<std::uint8_t>>;

extern template struct BasicBoundedRead<std::string>;
extern template struct BasicBoundedRead<std::vector<std::uint8_t>>;

}  // namespace Platform
