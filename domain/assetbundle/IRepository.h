#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "domain/assetbundle/IDownloadInfo.h"
#include "domain/assetbundle/Name.h"
#include "domain/assetbundle/Results.h"
#include "domain/assetbundle/Type.h"
#include "domain/story/EpisodeId.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::AssetBundle {

// The asset packages as the app framework delivers them from the three package lists.
class IRepository {
public:
    // Flags the package names to keep; an empty function keeps every name.
    using NamePredicate = std::function<bool(const std::string&)>;
    // Called with the share downloaded so far, 0 to 1.
    using DownloadProgress = std::function<void(float)>;

    virtual ~IRepository() = default;

    // Releases the packages held in memory.
    virtual Platform::Task<System::IResult<bool>> ClearCacheOnMeory() = 0;
    // True once all three package lists are stored.
    virtual Platform::Task<System::IResult<bool>> DownloadAssetBundleInfoList() = 0;
    // The names in the stored list of that kind, only those the predicate accepts when one is given.
    virtual Platform::Task<System::IResult<GetAssetBundleNameListResult>> GetAssetBundleNameList(
        Type::IType type, NamePredicate predicate) = 0;
    // The voice packages of one story episode.
    virtual Platform::Task<System::IResult<GetAssetBundleNameListResult>> GetStoryVoiceAssetBundleNameList(
        Story::EpisodeId id) = 0;
    // The bytes and packages of these names still to download.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IDownloadInfo>>> CheckDownload(
        Type::IType type, std::vector<Name> bundleNames) = 0;
    // True when every named package is downloaded.
    virtual Platform::Task<System::IResult<bool>> DownloadAssetBundles(
        Type::IType type, std::vector<Name> downloadBundleNameList, DownloadProgress downloadProgress) = 0;
};

}  // namespace VRDA::Domain::AssetBundle
