/*
 * Looks at a path with stat or lstat and sorts the outcome into a FileKind: by the mode when the
 * look worked, by the errno when it failed. The two public lookups share one helper and differ in
 * whether it follows links.
 */
#include "platform/core/FileKind.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/core/Exceptions.h"

namespace Platform {

FileKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::File;
    }
    if (S_ISDIR(mode)) {
        return FileKind::Folder;
    }
    if (S_ISFIFO(mode)) {
        return FileKind::Fifo;
    }
    return FileKind::Other;
}

FileKind KindOfError(int error) {
    // ENOTDIR also means that nothing is there: when a is a regular file, a/b cannot exist.
    return error == ENOENT || error == ENOTDIR ? FileKind::Absent : FileKind::Unknown;
}

namespace {

FileKind KindBy(bool follow, const std::filesystem::path& path, int* error) {
    struct stat status {};
    if ((follow ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status)) != 0) {
        // Saved at once, before another call can change errno. After a look that works, *error
        // keeps its old value.
        const int failure = errno;
        if (error != nullptr) {
            *error = failure;
        }
        return KindOfError(failure);
    }
    return KindOf(status.st_mode);
}

}  // namespace

FileKind KindAt(const std::filesystem::path& path, int* error) {
    return KindBy(true, path, error);
}

FileKind KindHere(const std::filesystem::path& path, int* error) {
    return KindBy(false, path, error);
}

std::string_view Describe(FileKind kind) {
    switch (kind) {
        case FileKind::Folder:
            return "a folder";
        case FileKind::Fifo:
            return "a FIFO";
        case FileKind::Other:
            return "not a file";
        case FileKind::Absent:
        case FileKind::Unknown:
        case FileKind::File:
            return {};
        default:
            throw ArgumentOutOfRangeException("unknown file kind");
    }
}

}  // namespace Platform
