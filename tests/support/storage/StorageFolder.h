#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace VRDA::Tests::Support {

// A folder whose storage a test turns against the client: read-only, or full. Tests often run as
// root, whom a folder's permissions do not stop, so where the process may mount, the folder is a
// small file system of its own (tmpfs), remounted read-only or filled to its last byte; elsewhere
// a read-only folder is one without write permission, and a full one cannot be made.
class StorageFolder {
public:
    StorageFolder(std::filesystem::path path, std::uint64_t bytes);
    ~StorageFolder();
    StorageFolder(const StorageFolder&) = delete;
    StorageFolder& operator=(const StorageFolder&) = delete;

    const std::filesystem::path& Path() const noexcept { return m_path; }
    // Whether the folder can be made read-only, and whether it can be filled.
    bool CanBeReadOnly() const noexcept { return m_mounted || !m_root; }
    bool CanBeFilled() const noexcept { return m_mounted; }

    // The folder and everything in it refuse writes, or take them again.
    void SetReadOnly(bool readOnly);
    // Takes every byte left but leave with a file of its own, or gives them back.
    void Fill(std::uint64_t leave = 0);
    void Free();

private:
    std::filesystem::path m_path;
    bool m_root;
    bool m_mounted = false;
};

// Tests often run as root, whom no folder's permissions stop, and a folder a process owns it may
// always open again. A test that needs a folder of another user, closed to the client, runs itself
// again (through setpriv) as root without the powers to pass over permissions or to change another
// user's folder; it keeps the power to give a folder away and take it back (see GiveAway).
// Answers std::nullopt in that run, which is to do the work; otherwise the exit status of that run
// of this program with gtestFilter, or -1 when it cannot be had (not root, or no setpriv).
std::optional<int> RunWithoutPermissionOverride(const std::string& gtestFilter);
// Makes folder another user's (nobody's, mode 0700), or this process's again; false when it cannot.
bool GiveAway(const std::filesystem::path& folder, bool away);

}  // namespace VRDA::Tests::Support
