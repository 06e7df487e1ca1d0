#include "tests/support/storage/StorageFolder.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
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

std::optional<int> RunWithoutPermissionOverride(const std::string& gtestFilter) {
    if (::geteuid() != 0) {
        return -1;
    }
    if (::prctl(PR_CAPBSET_READ, CAP_DAC_OVERRIDE, 0, 0, 0) == 0) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || ::access("/usr/bin/setpriv", X_OK) != 0) {
        return -1;
    }
    std::vector<std::string> arguments = {"/usr/bin/setpriv",
                                          "--bounding-set=-dac_override,-dac_read_search,-fowner", "--",
                                          self.string(), "--gtest_filter=" + gtestFilter};
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool GiveAway(const std::filesystem::path& folder, bool away) {
    constexpr uid_t NOBODY = 65534;
    if (away) {
        return ::chmod(folder.c_str(), 0700) == 0 && ::chown(folder.c_str(), NOBODY, NOBODY) == 0;
    }
    return ::chown(folder.c_str(), ::geteuid(), ::getegid()) == 0 && ::chmod(folder.c_str(), 0700) == 0;
}

}  // namespace VRDA::Tests::Support
