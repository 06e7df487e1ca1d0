#pragma once

#include "domain/assetbundle/DownloadFileCount.h"
#include "domain/assetbundle/DownloadSize.h"

namespace VRDA::Domain::AssetBundle {

// What a download check answers: the bytes and the packages still to fetch.
class IDownloadInfo {
public:
    virtual ~IDownloadInfo() = default;
    virtual DownloadSize Size() const = 0;
    virtual DownloadFileCount FileCount() const = 0;
};

}  // namespace VRDA::Domain::AssetBundle
