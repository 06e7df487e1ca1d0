/*
 * Holds the two figures of a download check in a private class that has no setters, so they stay
 * as Create received them and are read through IDownloadInfo.
 */
#include "domain/assetbundle/DownloadInfo.h"

namespace VRDA::Domain::AssetBundle {

class DownloadInfo::DownloadInfoImpl final : public IDownloadInfo {
public:
    DownloadInfoImpl(DownloadSize size, DownloadFileCount fileCount) : m_size(size), m_fileCount(fileCount) {}

    DownloadSize Size() const override { return m_size; }
    DownloadFileCount FileCount() const override { return m_fileCount; }

private:
    DownloadSize m_size;
    DownloadFileCount m_fileCount;
};

std::shared_ptr<const IDownloadInfo> DownloadInfo::Create(DownloadSize size, DownloadFileCount fileCount) {
    // Each call makes a new object, freed with its last shared owner.
    return std::make_shared<const DownloadInfoImpl>(size, fileCount);
}

}  // namespace VRDA::Domain::AssetBundle
