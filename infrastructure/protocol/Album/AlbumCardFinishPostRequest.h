#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {

// Body of POST "/album/card/finish": the card the player has opened, which is no longer new.
struct AlbumCardFinishPostRequest {
    std::int32_t CardId = 0;

    bool operator==(const AlbumCardFinishPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_id", &AlbumCardFinishPostRequest::CardId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
