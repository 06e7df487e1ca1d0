#pragma once

#include <sys/types.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/core/FileDescriptor.h"

namespace Platform {

// A write the device's storage refused: the folder is read-only or not the app's to write, or the
// disk is full. Nothing is wrong with the data itself; the write can be tried again once the
// storage takes it.
class StorageException : public IOException {
public:
    StorageException(std::string message, int error) : IOException(std::move(message)), m_error(error) {}
    const char* KindName() const noexcept override { return "StorageException"; }
    // The errno the write failed with.
    int Error() const noexcept { return m_error; }

private:
    int m_error;
};

// A read the device's storage refused: the data folder is not this user's to read (another user's,
// or closed to the app). What it holds is not lost, and reads again once the folder is open to it.
class StorageReadException : public StorageException {
public:
    using StorageException::StorageException;
    const char* KindName() const noexcept override { return "StorageReadException"; }
};

class Storage {
public:
    Storage() = delete;

    // Whether a write that failed with this errno failed for the storage itself.
    static bool IsStorageError(int error) noexcept;
    // Throws StorageException when error is a storage errno, IOException otherwise; what and the
    // errno's text make the message.
    [[noreturn]] static void ThrowWriteError(const std::string& what, int error);
    // Whether a read or a status call that failed with this errno was refused by the storage.
    static bool IsReadRefusal(int error) noexcept;
    // Throws StorageReadException when error is a read refusal, IOException otherwise.
    [[noreturn]] static void ThrowReadError(const std::string& what, int error);
    // Whether error is (or holds) a StorageException (a StorageReadException among them).
    static bool IsStorageFailure(const std::exception_ptr& error);
    // Whether error is (or holds) a StorageReadException.
    static bool IsStorageReadFailure(const std::exception_ptr& error);
    // After a write into folder has failed for a reason it did not tell: why the folder cannot take
    // bytes more (EROFS, ENOSPC, EACCES...: its file system is read-only or short of that room, or a
    // small file cannot be made in it), or 0 when it can.
    static int RefusalOf(const std::filesystem::path& folder, std::uint64_t bytes);
    // A name no earlier run can have left: prefix, then a random GUID. A process id and a counter
    // repeat from one start to the next (a client that always runs under the same id meets its own
    // earlier names at every start).
    static std::string UniqueName(std::string_view prefix);
    // Renames whatever stands at path aside in the same folder, under a name beginning with "." that
    // nothing takes for one of the client's files, so nothing it holds is lost; a link is moved
    // itself, never what it leads to. Answers the new path, or an empty one when nothing stood there.
    // Throws as a write of the storage's when it cannot be moved, so the write is told as one that
    // cannot be made.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);
    // Before a file of the client's is written at path: what stands there and is no regular file (a
    // folder, which no rename can replace and no open can write, a FIFO, whose open for writing
    // waits for a reader, a link or a device) is moved aside.
    static void ClearWayFor(const std::filesystem::path& path);
    // Opens a file of one of the client's own folders, the open being the look: it never waits and
    // never follows a link, and what it opened is looked at through the descriptor. What stands
    // there and is no regular file (a FIFO, a link, a folder, a device) is moved aside and the path
    // opened once more. flags are open's (O_WRONLY | O_CREAT | O_APPEND, say); the descriptor comes
    // back blocking. On failure none is open and errno tells why (EEXIST when something other than
    // a file stood there again). Throws as MoveAside does.
    static FileDescriptor OpenOwnFile(const std::filesystem::path& path, int flags, mode_t mode = 0644);
    // Makes path a folder of the client's own, looked at without following a link: what stands
    // there and is no folder (a link to any other, a file) is moved aside, and the folder made
    // (with its parents). Throws as a write of the storage's when it cannot be.
    static void OwnFolder(const std::filesystem::path& path);
    // Removes the entries directly in folder that made says the client made there, by name. Nothing
    // is reached through a link: a link at folder leaves it untouched, a link in it is removed itself,
    // and a folder in it is kept. Best effort: what cannot be removed stays for the next clean-up.
    static void RemoveMadeIn(const std::filesystem::path& folder,
                             const std::function<bool(std::string_view name)>& made);
};

}  // namespace Platform
