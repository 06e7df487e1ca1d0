#include "tests/support/storage/StorageFolder.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace VRDA::Tests::Support {
namespace {

constexpr const char* FILLER = ".filler";

void SetWritable(const std::filesystem::path& folder, bool writable) {
    std::error_code error;
    const auto mode = writable ? std::filesystem::perms::owner_all
                               : std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec;
    std::filesystem::permissions(folder, mode, error);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_directory(error)) {
            std::filesystem::permissions(entry.path(), mode, error);
        }
    }
}

}  // namespace

StorageFolder::StorageFolder(std::filesystem::path path, std::uint64_t bytes)
    : m_path(std::move(path)), m_root(::geteuid() == 0) {
    std::filesystem::create_directories(m_path);
    if (m_root) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
}

StorageFolder::~StorageFolder() {
    if (m_mounted) {
        ::umount2(m_path.c_str(), MNT_DETACH);
    } else {
        SetWritable(m_path, true);
    }
}

void StorageFolder::SetReadOnly(bool readOnly) {
    if (m_mounted) {
        ::mount(nullptr, m_path.c_str(), nullptr,
                MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0), nullptr);
    } else {
        SetWritable(m_path, !readOnly);
    }
}

void StorageFolder::Fill(std::uint64_t leave) {
    const std::filesystem::path filler = m_path / FILLER;
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    const std::vector<char> block(64 * 1024, 'f');
    std::size_t size = block.size();
    while (size > 0) {
        if (::write(fd, block.data(), size) < 0) {
            if (errno != ENOSPC) {
                break;
            }
            size /= 2;
        }
    }
    if (leave > 0) {
        const off_t filled = ::lseek(fd, 0, SEEK_END);
        const off_t kept = filled > static_cast<off_t>(leave) ? filled - static_cast<off_t>(leave) : 0;
        if (::ftruncate(fd, kept) != 0) {
            ::unlink(filler.c_str());
        }
    }
    ::close(fd);
}

void StorageFolder::Free() {
    std::error_code error;
    std::filesystem::remove(m_path / FILLER, error);
}

}  // namespace VRDA::Tests::Support
