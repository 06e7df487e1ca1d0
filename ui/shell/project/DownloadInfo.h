#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::UI::Project {

// The answer of a download confirm step; the download manager names it DownloadManager::DownloadInfo.
// IsDownload false with FileCount 0 means there is nothing to fetch; with FileCount above 0, that the
// player declined. Immutable, and shared like a view record.
class DownloadInfo final {
public:
    DownloadInfo(bool isDownload, std::string downloadSize, std::int32_t fileCount)
        : m_isDownload(isDownload), m_downloadSize(std::move(downloadSize)), m_fileCount(fileCount) {}

    bool IsDownload() const noexcept { return m_isDownload; }
    // The size as the dialogs show it ("12.5MB"); empty when nothing is required.
    const std::string& DownloadSize() const noexcept { return m_downloadSize; }
    std::int32_t FileCount() const noexcept { return m_fileCount; }

private:
    bool m_isDownload;
    std::string m_downloadSize;
    std::int32_t m_fileCount;
};

}  // namespace VRDA::UI::Project
