#include "platform/core/Storage.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/core/FileKind.h"
#include "platform/core/HoldsException.h"
#include "platform/core/Log.h"

namespace Platform {

bool Storage::IsStorageError(int error) noexcept {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EROFS:
        case EACCES:
        case EPERM:
            return true;
        default:
            return false;
    }
}

void Storage::ThrowWriteError(const std::string& what, int error) {
    const std::string message = what + ": " + std::strerror(error);
    if (IsStorageError(error)) {
        throw StorageException(message, error);
    }
    throw IOException(message);
}

bool Storage::IsReadRefusal(int error) noexcept {
    return error == EACCES || error == EPERM;
}

void Storage::ThrowReadError(const std::string& what, int error) {
    const std::string message = what + ": " + std::strerror(error);
    if (IsReadRefusal(error)) {
        throw StorageReadException(message, error);
    }
    throw IOException(message);
}

bool Storage::IsStorageFailure(const std::exception_ptr& error) {
    return HoldsException<StorageException>(error);
}

bool Storage::IsStorageReadFailure(const std::exception_ptr& error) {
    return HoldsException<StorageReadException>(error);
}

int Storage::RefusalOf(const std::filesystem::path& folder, std::uint64_t bytes) {
    struct statvfs stats {};
    if (::statvfs(folder.c_str(), &stats) == 0) {
        if ((stats.f_flag & ST_RDONLY) != 0) {
            return EROFS;
        }
        const std::uint64_t room = static_cast<std::uint64_t>(stats.f_bavail) * stats.f_frsize;
        if (room < bytes) {
            return ENOSPC;
        }
    }
    // Permissions and quotas show only in a write of our own.
    std::string probe = (folder / ".probe.XXXXXX").string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        return IsStorageError(errno) ? errno : 0;
    }
    const char block[512] = {};
    const bool written = ::write(fd, block, sizeof block) == static_cast<ssize_t>(sizeof block);
    const int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return !written && IsStorageError(writeError) ? writeError : 0;
}

void Storage::ClearWayFor(const std::filesystem::path& path) {
    struct stat look {};
    // Nothing there, or a file, needs no way made; a look the folder refuses is told by the write.
    if (::lstat(path.c_str(), &look) != 0 || KindOf(look.st_mode) == FileKind::File) {
        return;
    }
    static std::atomic<unsigned> count{0};
    const std::string stem =
        (path.parent_path() / ("." + path.filename().string() + ".aside-" + std::to_string(::getpid()) + "-"))
            .string();
    // A few names taken already (by earlier moves) are passed over; more than that is no chance.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path aside = stem + std::to_string(count.fetch_add(1));
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            Log::Warning(std::string(Describe(KindOf(look.st_mode))) + " stood where " + path.string() +
                         " is written: moved aside to " + aside.string());
            return;
        }
        if (errno == ENOENT) {
            return;
        }
        if (errno != EEXIST) {
            ThrowWriteError("cannot move aside what stands at " + path.string(), errno);
        }
    }
    ThrowWriteError("cannot move aside what stands at " + path.string(), EEXIST);
}

}  // namespace Platform
