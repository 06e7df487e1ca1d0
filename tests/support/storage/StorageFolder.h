#pragma once

#include <cstdint>
#include <filesystem>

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

}  // namespace VRDA::Tests::Support
