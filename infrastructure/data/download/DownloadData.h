#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Data::Download {

// The outcome of one download check.
class DownloadData final {
public:
    DownloadData(bool isRequiredDownload, std::int64_t size, std::int32_t fileCount)
        : m_isRequiredDownload(isRequiredDownload), m_size(size), m_fileCount(fileCount) {}

    // Something must be downloaded; only then is the player asked.
    bool IsRequiredDownload() const noexcept { return m_isRequiredDownload; }
    // Total bytes to download.
    std::int64_t Size() const noexcept { return m_size; }
    std::int32_t FileCount() const noexcept { return m_fileCount; }

private:
    bool m_isRequiredDownload;
    std::int64_t m_size;
    std::int32_t m_fileCount;
};

}  // namespace VRDA::Infrastructure::Data::Download
