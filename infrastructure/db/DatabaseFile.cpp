/*
 * Puts a new database file in place of an old one so that the target path holds either the old
 * file or a complete, checked new one. Replace drives the rest: the bytes go to a temporary file,
 * are flushed, pass Check, get their time stamp, and only then take over the target's name by
 * rename. Clean-up hangs on TemporaryFile, whose destructor deletes whatever was not marked as
 * kept, so a throw at an earlier step needs no handling of its own.
 */
#include "infrastructure/db/DatabaseFile.h"

#include <fcntl.h>
#include <openssl/sha.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <system_error>

#include "platform/core/Exceptions.h"
#include "platform/core/Storage.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/SqliteException.h"

namespace VRDA::Infrastructure::DB::DatabaseFile {
namespace {

[[noreturn]] void ThrowIo(const std::string& what, int error) {
    throw Platform::IOException(what + ": " + std::strerror(error));
}

// write may take fewer bytes than asked: if 4 of 10 go out, the view shrinks to the last 6 and the
// loop goes on. A call interrupted by a signal is simply repeated.
void WriteAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowIo("cannot write " + path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The client only reads its databases, so none of the files SQLite keeps beside one is its own to
// keep, and one of an older file would be applied to the new one by any writer that opens it.
void RemoveJournalFiles(const std::string& path) {
    for (const std::string& beside : Platform::Sqlite::Database::FilesBeside(path)) {
        ::unlink(beside.c_str());
    }
}

// Owns both the descriptor and the name on disk. Closing early is fine, since Close resets the
// descriptor to -1 and the destructor's second call then does nothing.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        // The file must sit in the target's folder, because rename works only within one file
        // system. mkstemp overwrites the six X in m_path, so Path() gives the real name
        // afterwards.
        m_path = target.string() + ".tmp-XXXXXX";
        m_fd = ::mkstemp(m_path.data());
        if (m_fd < 0) {
            ThrowIo("cannot create a temporary file beside " + target.string(), errno);
        }
    }
    ~TemporaryFile() {
        Close();
        if (!m_kept) {
            ::unlink(m_path.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Fd() const { return m_fd; }
    const std::string& Path() const { return m_path; }
    void Close() {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    void Keep() { m_kept = true; }

private:
    std::string m_path;
    int m_fd = -1;
    bool m_kept = false;
};

// Makes the rename itself durable, as that is a change to the folder and not to the file. Failures
// are ignored: the new file is already in place by then. A bare file name has an empty parent,
// hence ".".
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void Check(const std::filesystem::path& path, const std::vector<std::string>& expectedTables) {
    std::set<std::string> tables;
    try {
        // SQLite opens lazily, so bytes that are no database may show up only in the check or the
        // query; the try block therefore spans them all.
        auto db = Platform::Sqlite::Database::Open(path.string(), Platform::Sqlite::OpenMode::Immutable);
        if (!db->QuickCheck()) {
            throw Platform::IOException(path.filename().string() + " is damaged");
        }
        auto names = db->Prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
        while (names.Step()) {
            tables.insert(names.GetText(0));
        }
    } catch (const Platform::Sqlite::SqliteException& e) {
        throw Platform::IOException(path.filename().string() + " is not a database: " + e.Message());
    }
    // An empty or cut-off download must not pass for a database, nor another database for this one.
    if (tables.empty()) {
        throw Platform::IOException(path.filename().string() + " holds no table");
    }
    for (const std::string& table : expectedTables) {
        if (tables.count(table) == 0) {
            throw Platform::IOException(path.filename().string() + " has no table " + table);
        }
    }
}

std::string ContentHash(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    ::SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    // Two digits per byte, high half first: 0xAF becomes "af". Sixteen of the 32 digest bytes give
    // the 32 digits.
    for (std::size_t i = 0; i < 16; ++i) {
        text += Hex[digest[i] >> 4];
        text += Hex[digest[i] & 0xF];
    }
    return text;
}

std::filesystem::file_time_type LastWriteTimeOrEarliest(const std::filesystem::path& path) {
    std::error_code error;
    auto time = std::filesystem::last_write_time(path, error);
    return error ? std::filesystem::file_time_type::min() : time;
}

void Replace(const std::filesystem::path& target, std::string_view bytes,
             std::optional<std::filesystem::file_time_type> lastWriteTime,
             const std::vector<std::string>& expectedTables) {
    TemporaryFile temporary(target);
    WriteAll(temporary.Fd(), bytes, temporary.Path());
    // Flushed before the rename, or a power loss could leave the target's name on a file whose
    // contents never reached the disk.
    if (::fsync(temporary.Fd()) != 0) {
        ThrowIo("cannot flush " + temporary.Path(), errno);
    }
    temporary.Close();
    try {
        Check(temporary.Path(), expectedTables);
    } catch (const Platform::IOException& e) {
        throw Platform::IOException("not a sound database (" + e.Message() + "), " +
                                    target.filename().string() + " left as it was");
    }
    // Set after the last write, which would change the time again, and before the rename, so the
    // file never appears at target with another time.
    if (lastWriteTime) {
        std::error_code error;
        std::filesystem::last_write_time(temporary.Path(), *lastWriteTime, error);
        if (error) {
            ThrowIo("cannot set the time of " + temporary.Path(), error.value());
        }
    }
    // Left until the new file has passed, so rejected bytes move nothing at target.
    Platform::Storage::ClearWayFor(target);
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) {
        ThrowIo("cannot rename " + temporary.Path() + " to " + target.string(), errno);
    }
    // The temporary name is gone once the rename succeeds, so there is nothing left to delete.
    temporary.Keep();
    RemoveJournalFiles(target.string());
    SyncFolder(target.parent_path());
}

}  // namespace VRDA::Infrastructure::DB::DatabaseFile
