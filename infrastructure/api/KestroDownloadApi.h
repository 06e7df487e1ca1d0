#pragma once

#include "infrastructure/api/IDownloadApi.h"

namespace VRDA::Infrastructure::Api {

// The download facade over the asset package repository. Only a progress's ApplyProgress reaches
// the downloads; its IncrementDownloadFileCount is never called.
class KestroDownloadApi final : public IDownloadApi {
public:
    // The game-data check unloads the packages in memory and fetches the package lists again first.
    DownloadAnswer CheckGameAssetDownload() override;
    Platform::Task<ResponseSimple> DownloadGameAsset(Progress::DownloadProgress progress) override;
    // A story without a voice row answers the unexpected failure.
    DownloadAnswer CheckStoryVoiceDownload(std::int32_t storyId) override;
    Platform::Task<ResponseSimple> DownloadStoryVoice(std::int32_t storyId,
                                                      Progress::DownloadProgress progress) override;
    DownloadAnswer CheckVoiceDownload() override;
    Platform::Task<ResponseSimple> DownloadVoice(Progress::DownloadProgress progress) override;
    DownloadAnswer CheckMusicDownload(std::int32_t musicId) override;
    Platform::Task<ResponseSimple> DownloadMusic(std::int32_t musicId,
                                                 Progress::DownloadProgress progress) override;
};

}  // namespace VRDA::Infrastructure::Api
