#pragma once

#include <functional>
#include <utility>

namespace VRDA::Infrastructure::Progress {

// Carries the progress callbacks of one download from the download screen to the download use cases.
class DownloadProgress {
public:
    DownloadProgress(std::function<void(float)> applyProgress,
                     std::function<void()> incrementDownloadFileCount)
        : m_applyProgress(std::move(applyProgress)),
          m_incrementDownloadFileCount(std::move(incrementDownloadFileCount)) {}

    // Takes the progress of the running download, 0 to 1.
    const std::function<void(float)>& ApplyProgress() const noexcept { return m_applyProgress; }
    // Meant to count downloaded files; nothing calls it.
    const std::function<void()>& IncrementDownloadFileCount() const noexcept {
        return m_incrementDownloadFileCount;
    }

private:
    std::function<void(float)> m_applyProgress;
    std::function<void()> m_incrementDownloadFileCount;
};

}  // namespace VRDA::Infrastructure::Progress
