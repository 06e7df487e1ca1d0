#include "infrastructure/savedata/SaveDataConnection.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "infrastructure/savedata/DataFormatter.h"
#include "infrastructure/savedata/SavedataPath.h"
#include "platform/core/BoundedRead.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileDescriptor.h"
#include "platform/core/HoldsException.h"
#include "platform/core/Storage.h"

namespace VRDA::Infrastructure::SaveData {
namespace {

std::atomic<ISaveDataConnection*> g_testInstance{nullptr};

std::filesystem::path SaveFilePath() {
    return std::filesystem::path(SavedataPath::GetSecureDataPath()) / "data.bin";
}

// A failed write names the storage when it was the storage that refused it.
[[noreturn]] void ThrowIo(const std::string& what) {
    Platform::Storage::ThrowWriteError(what, errno);
}

using Platform::FileDescriptor;

std::filesystem::path LockPathOf(const std::filesystem::path& saveFile) {
    return saveFile.string() + ".lock";
}

// An advisory lock on the lock file beside the save file. Each holder opens the file itself, so the
// lock excludes other connections of this process as well as other processes; the kernel lets go of
// it when a holder dies.
class SaveFileLock {
public:
    enum class Mode { Shared, Exclusive };

    SaveFileLock(const std::filesystem::path& saveFile, Mode mode)
        : m_file(::open(LockPathOf(saveFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (m_file.Get() < 0 && mode == Mode::Shared && Platform::Storage::IsStorageError(errno)) {
            // A folder that cannot be written still reads: a read-only descriptor takes a shared
            // lock, and where there is no lock file to open, nobody can be writing here either.
            m_file = FileDescriptor(::open(LockPathOf(saveFile).c_str(), O_RDONLY | O_CLOEXEC));
            if (m_file.Get() < 0) {
                return;
            }
        }
        if (m_file.Get() < 0) {
            ThrowIo("cannot open the lock file of " + saveFile.string());
        }
        const int operation = mode == Mode::Shared ? LOCK_SH : LOCK_EX;
        while (::flock(m_file.Get(), operation) != 0) {
            if (errno != EINTR) {
                ThrowIo("cannot lock " + saveFile.string());
            }
        }
    }

private:
    FileDescriptor m_file;
};

// The bytes of the save file, refused unread when it is larger than any record the client writes:
// a file past that is not one of ours, and reading it whole would cost its size in memory and time.
// Nor is anything but a regular file, and a FIFO there never holds the read up.
std::vector<std::uint8_t> ReadBounded(const std::filesystem::path& path) {
    Platform::BoundedBytes file = Platform::BoundedBytes::Of(path, MAX_SAVE_FILE_BYTES);
    switch (file.outcome) {
        case Platform::BoundedRead::Outcome::Read:
            return std::move(file.bytes);
        case Platform::BoundedRead::Outcome::TooLarge:
            throw SaveDataUnreadableException(
                file.size > 0 ? "the save file holds " + std::to_string(file.size) +
                                    " bytes, more than a save record takes"
                              : std::string("the save file holds more bytes than a save record takes"));
        case Platform::BoundedRead::Outcome::NotAFile:
            throw SaveDataUnreadableException("the save file " + path.string() + " is not a file");
        case Platform::BoundedRead::Outcome::Absent:
        case Platform::BoundedRead::Outcome::Failed:
            break;
    }
    Platform::Storage::ThrowReadError("cannot read the save file " + path.string(), file.error);
}

// Whether the save file is there; a look the folder refused throws as the storage's.
bool SaveFileThere(const std::filesystem::path& path) {
    std::error_code error;
    const bool there = std::filesystem::exists(path, error);
    if (error) {
        Platform::Storage::ThrowReadError("cannot look for the save file " + path.string(), error.value());
    }
    return there;
}

// Whether the save file is there, or may be: a folder that refuses a look may hold one, and a new
// account is never made over it.
bool SaveFileMayBeThere(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) || error;
}

// Keeps the auth key sealed on disk and plain in memory.
Data WithAuthKey(Data data, const std::optional<std::string>& authKey) {
    data.AuthKey = authKey;
    return data;
}

bool HasAccount(const Data& data) {
    return data.UserHash && !data.UserHash->empty() && data.AuthKey && !data.AuthKey->empty();
}

}  // namespace

SaveDataConnection::SaveDataConnectionImpl::SaveDataConnectionImpl(
    std::filesystem::path persistentSaveDataPath)
    : m_persistentSaveDataPath(std::move(persistentSaveDataPath)),
      m_seal(m_persistentSaveDataPath.parent_path() / "data.key") {}

void SaveDataConnection::SaveDataConnectionImpl::Held::Set(const Data& data) {
    std::lock_guard lock(mutex);
    record = data;
}

std::optional<Data> SaveDataConnection::SaveDataConnectionImpl::Held::Get() {
    std::lock_guard lock(mutex);
    return record;
}

bool SaveDataConnection::SaveDataConnectionImpl::HoldsAccount() const {
    const std::optional<Data> held = m_held->Get();
    return held && HasAccount(*held);
}

bool SaveDataConnection::SaveDataConnectionImpl::TakeLostNotice() {
    std::error_code error;
    if (std::filesystem::exists(m_persistentSaveDataPath, error) || HoldsAccount() ||
        !std::filesystem::exists(m_persistentSaveDataPath.parent_path() / "data.key", error)) {
        return false;
    }
    return !m_lostNoticeTaken.exchange(true);
}

std::vector<std::uint8_t> SaveDataConnection::SaveDataConnectionImpl::Encode(const Data& data,
                                                                             const AuthKeySeal& seal) {
    if (!data.AuthKey) {
        return DataFormatter::Serialize(data);
    }
    return DataFormatter::Serialize(WithAuthKey(data, seal.Seal(*data.AuthKey)));
}

Data SaveDataConnection::SaveDataConnectionImpl::Decode(const std::vector<std::uint8_t>& bytes,
                                                        const AuthKeySeal& seal) {
    Data data = DataFormatter::Deserialize(bytes);
    if (data.AuthKey) {
        data.AuthKey = seal.Open(*data.AuthKey);
    }
    return data;
}

void SaveDataConnection::SaveDataConnectionImpl::WriteReplacing(
    const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
    const std::function<void(SaveStep)>& stepHook) {
    const auto step = [&stepHook](SaveStep at) {
        if (stepHook) {
            stepHook(at);
        }
    };
    std::filesystem::path temporary;
    const std::filesystem::path folder = path.parent_path();
    try {
        step(SaveStep::CreateTemporary);
        // A name of its own per write (mode 0600), so no other writer can truncate or rename it.
        std::string pattern = path.string() + ".tmp.XXXXXX";
        FileDescriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
        if (file.Get() < 0) {
            ThrowIo("cannot create a temporary file beside " + path.string());
        }
        temporary = pattern;
        step(SaveStep::Write);
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                ThrowIo("cannot write " + temporary.string());
            }
            written += static_cast<std::size_t>(n);
        }
        step(SaveStep::Flush);
        if (::fsync(file.Get()) != 0) {
            ThrowIo("cannot flush " + temporary.string());
        }
    } catch (...) {
        if (!temporary.empty()) {
            ::unlink(temporary.c_str());
        }
        throw;
    }
    try {
        step(SaveStep::Rename);
        // A folder in the save file's place is the one thing a rename cannot replace.
        Platform::Storage::ClearWayFor(path);
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            ThrowIo("cannot replace " + path.string());
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The new file is in place; flushing the folder makes the rename itself survive a power cut.
    step(SaveStep::FlushFolder);
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        ::fsync(directory.Get());
    }
}

// Only a writer holding the exclusive lock makes temporaries, so under that lock any that remain
// belong to a writer that died mid-save.
void SaveDataConnection::SaveDataConnectionImpl::RemoveAbandonedTemporaries(
    const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    const std::string saveTemporary = path.filename().string() + ".tmp.";
    const std::string keyTemporary = "data.key.tmp.";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(saveTemporary) || name.starts_with(keyTemporary)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

Data SaveDataConnection::SaveDataConnectionImpl::Save(const Data& data) {
    // Sealing happens under the lock too: the sealing key a save uses is the one the file is read with.
    SaveFileLock lock(m_persistentSaveDataPath, SaveFileLock::Mode::Exclusive);
    RemoveAbandonedTemporaries(m_persistentSaveDataPath);
    const std::vector<std::uint8_t> bytes = Encode(data, m_seal);
    if (bytes.size() > MAX_SAVE_FILE_BYTES) {
        // A file the next load would refuse is never put in place of a readable one.
        throw Platform::InvalidOperationException("a save record of " + std::to_string(bytes.size()) +
                                                  " bytes is more than the save file may hold");
    }
    WriteReplacing(m_persistentSaveDataPath, bytes, m_stepHook);
    Data saved = Decode(bytes, m_seal);
    m_held->Set(saved);
    return saved;
}

Data SaveDataConnection::SaveDataConnectionImpl::Restore(const std::filesystem::path& path,
                                                         const AuthKeySeal& seal, Held& held,
                                                         const Data& kept) {
    {
        SaveFileLock lock(path, SaveFileLock::Mode::Exclusive);
        if (!SaveFileThere(path)) {
            try {
                const std::vector<std::uint8_t> bytes = Encode(kept, seal);
                WriteReplacing(path, bytes, nullptr);
                Data restored = Decode(bytes, seal);
                held.Set(restored);
                return restored;
            } catch (const Platform::StorageException&) {
                // The account stays held: the load after the storage has room writes it back.
                throw;
            } catch (const std::exception& e) {
                throw SaveDataLostException(
                    std::string("the save file is gone and cannot be written back: ") + e.what());
            }
        }
    }
    // A save came first and put a file of its own in place.
    return LoadFile(path, seal, held);
}

Data SaveDataConnection::SaveDataConnectionImpl::LoadFile(const std::filesystem::path& path,
                                                          const AuthKeySeal& seal, Held& held) {
    if (!SaveFileThere(path)) {
        const std::optional<Data> kept = held.Get();
        if (kept && HasAccount(*kept)) {
            return Restore(path, seal, held, *kept);
        }
        throw Platform::IOException("cannot open the save file " + path.string());
    }
    SaveFileLock lock(path, SaveFileLock::Mode::Shared);
    try {
        Data data = Decode(ReadBounded(path), seal);
        if (!data.AuthKey || data.AuthKey->empty()) {
            throw SaveDataUnreadableException("the save record holds no auth key");
        }
        held.Set(data);
        return data;
    } catch (const Platform::StorageException&) {
        // The file may be whole: it is the folder that refused it.
        throw;
    } catch (const Platform::Exception& e) {
        throw SaveDataUnreadableException(e.Message());
    } catch (const std::exception& e) {
        throw SaveDataUnreadableException(e.what());
    }
}

Platform::Task<Data> SaveDataConnection::SaveDataConnectionImpl::Load() {
    return Platform::Tasks::Run([path = m_persistentSaveDataPath, seal = m_seal, held = m_held] {
        return LoadFile(path, seal, *held);
    });
}

bool SaveDataConnection::Exists() {
    ISaveDataConnection* connection = g_testInstance.load();
    if (connection == nullptr) {
        connection = &Instance();
    }
    if (auto* file = dynamic_cast<SaveDataConnectionImpl*>(connection)) {
        return SaveFileMayBeThere(file->Path()) || file->HoldsAccount();
    }
    return SaveFileMayBeThere(SaveFilePath());
}

bool SaveDataConnection::TakeLostNotice() {
    ISaveDataConnection* connection = g_testInstance.load();
    if (connection == nullptr) {
        connection = &Instance();
    }
    auto* file = dynamic_cast<SaveDataConnectionImpl*>(connection);
    return file != nullptr && file->TakeLostNotice();
}

bool SaveDataConnection::IsLost(const std::exception_ptr& error) {
    return Platform::HoldsException<SaveDataLostException>(error);
}

bool SaveDataConnection::IsUnreadable(const std::exception_ptr& error) {
    return Platform::HoldsException<SaveDataUnreadableException>(error);
}

ISaveDataConnection& SaveDataConnection::Instance() {
    if (auto* replacement = g_testInstance.load()) {
        return *replacement;
    }
    static SaveDataConnectionImpl* instance = new SaveDataConnectionImpl(SaveFilePath());
    return *instance;
}

ISaveDataConnection* SaveDataConnection::SetInstanceForTesting(ISaveDataConnection* connection) {
    return g_testInstance.exchange(connection);
}

}  // namespace VRDA::Infrastructure::SaveData
