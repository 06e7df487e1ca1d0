#include "infrastructure/savedata/SaveDataConnection.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "infrastructure/savedata/DataFormatter.h"
#include "infrastructure/savedata/SavedataPath.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::SaveData {
namespace {

std::atomic<ISaveDataConnection*> g_testInstance{nullptr};

std::filesystem::path SaveFilePath() { return std::filesystem::path(SavedataPath::GetSecureDataPath()) / "data.bin"; }

[[noreturn]] void ThrowIo(const std::string& what) {
    throw Platform::IOException(what + ": " + std::strerror(errno));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// Keeps the auth key sealed on disk and plain in memory.
Data WithAuthKey(Data data, const std::optional<std::string>& authKey) {
    data.AuthKey = authKey;
    return data;
}

}  // namespace

SaveDataConnection::SaveDataConnectionImpl::SaveDataConnectionImpl(std::filesystem::path persistentSaveDataPath)
    : m_persistentSaveDataPath(std::move(persistentSaveDataPath)),
      m_seal(m_persistentSaveDataPath.parent_path() / "data.key"),
      m_fileLock(std::make_shared<std::mutex>()) {}

std::vector<std::uint8_t> SaveDataConnection::SaveDataConnectionImpl::Encode(const Data& data) const {
    if (!data.AuthKey) {
        return DataFormatter::Serialize(data);
    }
    return DataFormatter::Serialize(WithAuthKey(data, m_seal.Seal(*data.AuthKey)));
}

Data SaveDataConnection::SaveDataConnectionImpl::Decode(const std::vector<std::uint8_t>& bytes) const {
    Data data = DataFormatter::Deserialize(bytes);
    if (data.AuthKey) {
        data.AuthKey = m_seal.Open(*data.AuthKey);
    }
    return data;
}

void SaveDataConnection::SaveDataConnectionImpl::WriteReplacing(const std::vector<std::uint8_t>& bytes) {
    const auto step = [this](SaveStep at) {
        if (m_stepHook) {
            m_stepHook(at);
        }
    };
    const std::filesystem::path temporary = m_persistentSaveDataPath.string() + ".tmp";
    const std::filesystem::path folder = m_persistentSaveDataPath.parent_path();
    try {
        step(SaveStep::CreateTemporary);
        FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (file.Get() < 0) {
            ThrowIo("cannot create " + temporary.string());
        }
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
        ::unlink(temporary.c_str());
        throw;
    }
    try {
        step(SaveStep::Rename);
        if (::rename(temporary.c_str(), m_persistentSaveDataPath.c_str()) != 0) {
            ThrowIo("cannot replace " + m_persistentSaveDataPath.string());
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

Data SaveDataConnection::SaveDataConnectionImpl::Save(const Data& data) {
    const std::vector<std::uint8_t> bytes = Encode(data);
    {
        std::lock_guard lock(*m_fileLock);
        WriteReplacing(bytes);
    }
    return Decode(bytes);
}

Data SaveDataConnection::SaveDataConnectionImpl::LoadFile(std::filesystem::path path, std::shared_ptr<std::mutex> lock,
                                                         AuthKeySeal seal) {
    std::vector<std::uint8_t> bytes;
    {
        std::lock_guard guard(*lock);
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            throw Platform::IOException("cannot open the save file " + path.string());
        }
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) {
            throw Platform::IOException("cannot read the save file " + path.string());
        }
    }
    Data data = DataFormatter::Deserialize(bytes);
    if (data.AuthKey) {
        data.AuthKey = seal.Open(*data.AuthKey);
    }
    return data;
}

Platform::Task<Data> SaveDataConnection::SaveDataConnectionImpl::Load() {
    return Platform::Tasks::Run([path = m_persistentSaveDataPath, lock = m_fileLock, seal = m_seal] {
        return LoadFile(path, lock, seal);
    });
}

bool SaveDataConnection::Exists() {
    if (auto* replacement = g_testInstance.load()) {
        if (auto* file = dynamic_cast<SaveDataConnectionImpl*>(replacement)) {
            return std::filesystem::exists(file->Path());
        }
    }
    return std::filesystem::exists(SaveFilePath());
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
