#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace Platform {

// A small file read whole, for the files the client reads at start that something other than the
// client may have put in its place. Whatever stands at the path, the read never blocks and never
// costs more than the bound: a FIFO, a device or a folder is passed over without being opened for
// long, and a file larger than any file of its kind is refused by its size, unread.
struct BoundedRead {
    enum class Outcome {
        Read,      // bytes holds the whole file
        Absent,    // nothing at the path
        NotAFile,  // something other than a regular file (a folder, a FIFO, a device...)
        TooLarge,  // more than the bound; nothing was kept
        Failed,    // the look, the open or a read failed with error
    };

    Outcome outcome = Outcome::Failed;
    std::string bytes;
    // The errno of the failure (Failed, Absent).
    int error = 0;
    // The size the file had when it was refused (TooLarge); 0 when it grew past the bound while read.
    std::uint64_t size = 0;
    // The opened file's type and permissions (Read, TooLarge), as the descriptor gave them.
    mode_t mode = 0;

    static BoundedRead Of(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace Platform
