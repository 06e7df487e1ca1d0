#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/download/DownloadData.h"
#include "infrastructure/net/progress/DownloadProgress.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The asset packages beyond the installation, in four kinds: the game data, all voices, one story
// episode's voices and one music track. A check answers how much is still to download; a download
// fetches it with progress and then re-opens the master data store from the downloaded packages.
class IDownloadApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    using ResponseSimple = ::VRDA::Infrastructure::Response::ResponseSimple;
    using DownloadAnswer = Platform::Task<Response<Data::Shared<Data::Download::DownloadData>>>;

    virtual ~IDownloadApi() = default;

    virtual DownloadAnswer CheckGameAssetDownload() = 0;
    virtual Platform::Task<ResponseSimple> DownloadGameAsset(Progress::DownloadProgress progress) = 0;
    virtual DownloadAnswer CheckStoryVoiceDownload(std::int32_t storyId) = 0;
    virtual Platform::Task<ResponseSimple> DownloadStoryVoice(std::int32_t storyId,
                                                              Progress::DownloadProgress progress) = 0;
    virtual DownloadAnswer CheckVoiceDownload() = 0;
    virtual Platform::Task<ResponseSimple> DownloadVoice(Progress::DownloadProgress progress) = 0;
    virtual DownloadAnswer CheckMusicDownload(std::int32_t musicId) = 0;
    virtual Platform::Task<ResponseSimple> DownloadMusic(std::int32_t musicId,
                                                         Progress::DownloadProgress progress) = 0;
};

}  // namespace VRDA::Infrastructure::Api
