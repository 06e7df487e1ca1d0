#pragma once

#include "infrastructure/api/IMusicApi.h"

namespace VRDA::Infrastructure::Api {

// A track without its thumbnail or sound row, or with a lock state of no known value, faults the
// task.
class MusicApi final : public IMusicApi {
public:
    // Every track, locked ones included, in the repository's order, read from the server again.
    Platform::Task<Response<Data::List<Data::Music::MusicData>>> GetMusicList() override;
    // The track as it is after listening: a newly unlocked track comes back unlocked.
    Platform::Task<Response<Data::Shared<Data::Music::MusicData>>> ListenedMusic(
        std::int32_t musicID) override;
};

}  // namespace VRDA::Infrastructure::Api
