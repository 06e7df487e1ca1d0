#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {

// Body of POST "/album/still/finish": the still the player has opened, which is no longer new.
struct AlbumStillFinishPostRequest {
    std::int32_t StillId = 0;

    bool operator==(const AlbumStillFinishPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"still_id", &AlbumStillFinishPostRequest::StillId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
