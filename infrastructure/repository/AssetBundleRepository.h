#pragma once

#include <string>
#include <vector>

#include "domain/assetbundle/IRepository.h"

namespace KestroFramework::AssetBundles {
class PreloadList;
}

namespace VRDA::Infrastructure::Repository {

// The asset packages as the app framework delivers them: the three package lists from the content
// server, the names they hold, the size check, the download run and, after a download, the master
// data store re-opened from the downloaded database packages. The framework answers through
// callbacks; each operation waits for them on the frame loop, once per frame. Nothing is kept
// between calls.
class AssetBundleRepository {
public:
    AssetBundleRepository() = delete;

    class AssetBundleRepositoryImpl final : public Domain::AssetBundle::IRepository {
    public:
        static constexpr double TimeoutSec = 60.0;
        static constexpr int DownloadParallelMaxCount = 5;

        // "https://" + the content server's host name + "/", read from the settings on each call.
        static std::string ServerPath();
        static KestroFramework::AssetBundles::PreloadList CreatePreloadList(
            Domain::AssetBundle::Type::IType type, const std::vector<Domain::AssetBundle::Name>& names);

        Platform::Task<Domain::System::IResult<bool>> ClearCacheOnMeory() override;
        // Main, Music, Voice in turn; the first list that fails ends the call with 11000000 and the
        // lists after it are not fetched.
        Platform::Task<Domain::System::IResult<bool>> DownloadAssetBundleInfoList() override;
        Platform::Task<Domain::System::IResult<Domain::AssetBundle::GetAssetBundleNameListResult>>
        GetAssetBundleNameList(Domain::AssetBundle::Type::IType type, NamePredicate predicate) override;
        // An episode without a voice row faults the task.
        Platform::Task<Domain::System::IResult<Domain::AssetBundle::GetAssetBundleNameListResult>>
        GetStoryVoiceAssetBundleNameList(Domain::Story::EpisodeId id) override;
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::AssetBundle::IDownloadInfo>>>
        CheckDownload(Domain::AssetBundle::Type::IType type,
                      std::vector<Domain::AssetBundle::Name> bundleNames) override;
        // The framework fetches what its last size check found missing, and other callers may have
        // checked other names since; so the given names are size-checked first, and exactly their
        // missing packages are fetched. Any failure answers 11000009 once the run has ended, and the
        // master data store is then not re-opened.
        Platform::Task<Domain::System::IResult<bool>> DownloadAssetBundles(
            Domain::AssetBundle::Type::IType type,
            std::vector<Domain::AssetBundle::Name> downloadBundleNameList,
            DownloadProgress downloadProgress) override;
    };

    static Domain::AssetBundle::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
