/*
 * Holds the one id that a voice finish reply brings back and binds it to "voice_id", the same key
 * that the request body uses.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {

// Reply of POST "/album/voice/finish": the id echoed.
struct AlbumVoiceFinishPostResponse {
    // Stays 0 until filled in, so a 0 cannot tell an untouched record from a reply that held 0.
    std::int32_t VoiceId = 0;

    bool operator==(const AlbumVoiceFinishPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"voice_id", &AlbumVoiceFinishPostResponse::VoiceId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
