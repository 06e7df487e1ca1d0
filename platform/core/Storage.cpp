#include "platform/core/Storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/core/FileKind.h"
#include "platform/core/Guid.h"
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

std::string Storage::UniqueName(std::string_view prefix) {
    return std::string(prefix) + Guid::NewGuid().ToString();
}

std::filesystem::path Storage::MoveAside(const std::filesystem::path& path) {
    struct stat look {};
    if (::lstat(path.c_str(), &look) != 0) {
        return {};
    }
    const std::string prefix = "." + path.filename().string() + ".aside-";
    // Each try is a fresh random name: only a source that repeats itself meets a taken one twice.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::filesystem::path aside = path.parent_path() / UniqueName(prefix);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            const std::string_view kind = Describe(KindOf(look.st_mode));
            Log::Warning((kind.empty() ? std::string("a file") : std::string(kind)) + " stood at " +
                         path.string() + ": moved aside to " + aside.string());
            return aside;
        }
        if (errno == ENOENT) {
            return {};
        }
        if (errno != EEXIST) {
            ThrowWriteError("cannot move aside what stands at " + path.string(), errno);
        }
    }
    ThrowWriteError("cannot move aside what stands at " + path.string(), EEXIST);
}

void Storage::ClearWayFor(const std::filesystem::path& path) {
    struct stat look {};
    // Nothing there, or a file, needs no way made; a look the folder refuses is told by the write.
    if (::lstat(path.c_str(), &look) != 0 || KindOf(look.st_mode) == FileKind::File) {
        return;
    }
    MoveAside(path);
}

namespace {

// What a failed open without following or waiting tells of what stands at the path: a link
// (ELOOP), a FIFO with no reader or a device with nothing behind it (ENXIO), a folder (EISDIR).
bool RefusedAsNoFile(int error) {
    return error == ELOOP || error == ENXIO || error == EISDIR;
}

}  // namespace

FileDescriptor Storage::OpenOwnFile(const std::filesystem::path& path, int flags, mode_t mode) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = -1;
        do {
            fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        FileDescriptor file(fd);
        if (!file.IsOpen()) {
            if (!RefusedAsNoFile(errno)) {
                return file;
            }
        } else {
            struct stat status {};
            if (::fstat(file.Get(), &status) != 0) {
                const int error = errno;
                file.Close();
                errno = error;
                return file;
            }
            if (KindOf(status.st_mode) == FileKind::File) {
                // A regular file's reads and writes never wait anyway; the flag goes so that nothing
                // that tests it takes the descriptor for one that may.
                const int opened = ::fcntl(file.Get(), F_GETFL);
                if (opened >= 0) {
                    ::fcntl(file.Get(), F_SETFL, opened & ~O_NONBLOCK);
                }
                return file;
            }
            file.Close();
        }
        if (attempt == 0) {
            MoveAside(path);
        }
    }
    errno = EEXIST;
    return FileDescriptor();
}

void Storage::OwnFolder(const std::filesystem::path& path) {
    // Two rounds: one that finds something else there and moves it, one that makes the folder; a
    // third look only tells whether something else took the place meanwhile.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat look {};
        if (::lstat(path.c_str(), &look) == 0) {
            if (KindOf(look.st_mode) == FileKind::Folder) {
                return;
            }
            MoveAside(path);
        } else if (errno != ENOENT) {
            ThrowWriteError("cannot look at " + path.string(), errno);
        }
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
            ThrowWriteError("cannot make the folder " + path.string(), errno);
        }
    }
    ThrowWriteError("cannot make the folder " + path.string(), EEXIST);
}

void Storage::RemoveMadeIn(const std::filesystem::path& folder,
                           const std::function<bool(std::string_view name)>& made) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!directory.IsOpen()) {
        return;
    }
    // The listing reads its own descriptor; the removals go through the one opened above, so every
    // name is taken in the folder that was looked at, whatever stands at its path by then.
    const int listed = ::fcntl(directory.Get(), F_DUPFD_CLOEXEC, 0);
    if (listed < 0) {
        return;
    }
    DIR* list = ::fdopendir(listed);
    if (list == nullptr) {
        ::close(listed);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(list)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != ".." && made(name)) {
            names.emplace_back(name);
        }
    }
    ::closedir(list);
    for (const std::string& name : names) {
        // Without AT_REMOVEDIR a folder is refused (EISDIR) and kept with what it holds.
        ::unlinkat(directory.Get(), name.c_str(), 0);
    }
}

}  // namespace Platform
