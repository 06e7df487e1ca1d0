#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {

// Body of POST "/album/voice/finish": the voice the player has opened, which is no longer new.
struct AlbumVoiceFinishPostRequest {
    std::int32_t VoiceId = 0;

    bool operator==(const AlbumVoiceFinishPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"voice_id", &AlbumVoiceFinishPostRequest::VoiceId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
