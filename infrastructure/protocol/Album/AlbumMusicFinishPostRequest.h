#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {

// Body of POST "/album/music/finish": the music the player has opened, which is no longer new.
struct AlbumMusicFinishPostRequest {
    std::int32_t MusicId = 0;

    bool operator==(const AlbumMusicFinishPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"music_id", &AlbumMusicFinishPostRequest::MusicId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
