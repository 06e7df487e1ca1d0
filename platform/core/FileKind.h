#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace Platform {

// What stands at a path, as the client's readers and writers tell it apart: only a regular file is
// one of the client's files; anything else there was put by someone else.
enum class FileKind {
    Absent,   // nothing at the path
    Unknown,  // the look itself failed (a folder that refuses it, say)
    File,     // a regular file
    Folder,
    Fifo,
    Other,  // a device, a socket, or (looked at without following) a link
};

FileKind KindOf(mode_t mode);
// The kind a look that failed with error tells: nothing there, or not known.
FileKind KindOfError(int error);
// Links followed; error, when given, gets the errno of a failed look.
FileKind KindAt(const std::filesystem::path& path, int* error = nullptr);
// As KindAt, but a link is told as Other, not followed.
FileKind KindHere(const std::filesystem::path& path, int* error = nullptr);
// How a message names what stands there: "a folder", "a FIFO", "not a file"; empty for a regular
// file, for nothing, and where the look failed.
std::string_view Describe(FileKind kind);

}  // namespace Platform
