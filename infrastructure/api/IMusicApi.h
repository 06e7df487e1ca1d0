#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/music/MusicData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The music album: the tracks with their lock states, and a track reported as listened to.
class IMusicApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;

    virtual ~IMusicApi() = default;

    virtual Platform::Task<Response<Data::List<Data::Music::MusicData>>> GetMusicList() = 0;
    virtual Platform::Task<Response<Data::Shared<Data::Music::MusicData>>> ListenedMusic(
        std::int32_t musicID) = 0;
};

}  // namespace VRDA::Infrastructure::Api
