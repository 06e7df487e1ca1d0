/*
 * Makes IDownloadInfo objects through one static function and keeps their concrete class private,
 * so callers depend on the interface alone.
 */
#pragma once

#include <memory>

#include "domain/assetbundle/IDownloadInfo.h"

namespace VRDA::Domain::AssetBundle {

class DownloadInfo {
public:
    DownloadInfo() = delete;

    static std::shared_ptr<const IDownloadInfo> Create(DownloadSize size, DownloadFileCount fileCount);

private:
    class DownloadInfoImpl;
};

}  // namespace VRDA::Domain::AssetBundle
