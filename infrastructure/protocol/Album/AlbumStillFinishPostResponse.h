/*
 * Holds the one id that a still finish reply brings back and binds it to "still_id", the same key
 * that the request body uses.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {

// Reply of POST "/album/still/finish": the id echoed.
struct AlbumStillFinishPostResponse {
    // Stays 0 until filled in, so a 0 cannot tell an untouched record from a reply that held 0.
    std::int32_t StillId = 0;

    bool operator==(const AlbumStillFinishPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"still_id", &AlbumStillFinishPostResponse::StillId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
