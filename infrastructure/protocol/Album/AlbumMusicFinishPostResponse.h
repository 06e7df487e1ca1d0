/*
 * Holds the one id that a music finish reply brings back and binds it to "music_id", the same key
 * that the request body uses.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {

// Reply of POST "/album/music/finish": the id echoed.
struct AlbumMusicFinishPostResponse {
    // Stays 0 until filled in, so a 0 cannot tell an untouched record from a reply that held 0.
    std::int32_t MusicId = 0;

    bool operator==(const AlbumMusicFinishPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"music_id", &AlbumMusicFinishPostResponse::MusicId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
