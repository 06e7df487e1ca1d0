#pragma once

#include <memory>

#include "ui/shell/project/DownloadInfo.h"

namespace VRDA::UI::Cache {

// The title screen leaves the game data's download size here for the download screen.
class DownloadCache final {
public:
    const std::shared_ptr<const Project::DownloadInfo>& DownloadInfo() const noexcept {
        return m_downloadInfo;
    }
    bool ExistsCache() const noexcept { return m_existsCache; }

    void SaveDownloadInfo(std::shared_ptr<const Project::DownloadInfo> info) {
        m_downloadInfo = std::move(info);
        m_existsCache = true;
    }
    void Clear() noexcept {
        m_downloadInfo.reset();
        m_existsCache = false;
    }

private:
    std::shared_ptr<const Project::DownloadInfo> m_downloadInfo;
    bool m_existsCache = false;
};

}  // namespace VRDA::UI::Cache
